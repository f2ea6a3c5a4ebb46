#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class ObjectBuilder;
struct SceneLoaderAccess;

/// A component with an enabled flag, routines and delayed calls by name.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling calls OnEnable/OnDisable when the object is active.
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isEnabledFlag() const override { return enabled_; }

    // ---- routines ----
    /// Runs the first step now; later steps from the main loop. Null handle if the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    /// Starts a routine registered by name on this type.
    CoroutineHandle StartCoroutine(std::string_view name);
    void StopCoroutine(CoroutineHandle h);
    /// Stops routines started by that name.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // ---- delayed calls by registered method name; they fire even while the object is inactive ----
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    friend class World;
    friend class ObjectBuilder;
    friend struct SceneLoaderAccess;
    bool enabled_ = true;
};

}  // namespace engine
