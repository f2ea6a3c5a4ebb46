#pragma once
// Plain types of the consent platform stand-in (the Google User Messaging Platform's shapes).
#include <string>
#include <vector>

namespace engine {

/// What the platform knows of the user's ad consent. The numbers are the SDK's.
enum class ConsentStatus {
    Unknown = 0,      ///< not asked yet this session, or the last update failed
    NotRequired = 1,  ///< the user's region needs no consent; ads may be requested
    Required = 2,     ///< consent is needed and has not been given; show the form
    Obtained = 3,     ///< the user answered the form; ads may be requested
};

/// Region the platform pretends the device is in (debug settings and the stand-in's simulation).
enum class DebugGeography {
    Disabled = 0,  ///< no override: the simulation's region decides
    EEA = 1,       ///< inside the European Economic Area: consent is required
    NotEEA = 2,    ///< outside it: consent is not required
};

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;  ///< accepted and ignored by the stand-in
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;  ///< accepted and ignored by the stand-in
    ConsentDebugSettings consentDebugSettings;
};

/// An error reported to an update or form callback.
struct FormError {
    int errorCode = 0;
    std::string message;
};

/// How the stand-in answers; tests and the program's options set it.
struct ConsentSimulation {
    /// Region used when the request's debug geography is Disabled. A desktop player is taken to be
    /// outside the EEA, so by default consent is not required.
    DebugGeography region = DebugGeography::NotEEA;
    /// Every information update fails with a network error (besides the offline case).
    bool failUpdates = false;
    /// Whether a shown form is completed by the simulated user (Obtained) or dismissed with an error.
    bool formCompletes = true;
};

}  // namespace engine
