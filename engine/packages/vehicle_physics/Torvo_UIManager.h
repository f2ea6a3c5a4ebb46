#pragma once
// The vehicle package's dashboard. Declared here with its two events so that the HUD and the garage can
// listen; the gauges themselves (speedometer, lamps, texts) are built with the dashboard's HUD.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Torvo_UIManager : public Behaviour {
public:
    /// Raised with the dashboard when it becomes active.
    static Event<Torvo_UIManager*>& OnDashboardCreated();
    /// Raised with the dashboard when it becomes inactive.
    static Event<Torvo_UIManager*>& OnDashboardDestroyed();

    Ref<GameObject> dashboard;          ///< the gauge panel
    Ref<GameObject> mobileControllers;  ///< the touch driving controls

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
