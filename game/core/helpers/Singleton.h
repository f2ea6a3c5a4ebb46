#pragma once
// Generic base of the game's scene managers: one reachable instance per manager type.
//
//   class GameController : public Singleton<GameController> { ... };
//   if (auto* gc = GameController::Instance()) gc->...;
//
// - Instance() returns the registered instance; while there is none it searches the loaded scenes for
//   an active T (cheap: indexed by type) and keeps what it finds, which may be nothing.
// - Registration runs in Awake: the first instance wins; a later one has its component (not its object)
//   destroyed. With dontDestroyOnLoad the object (duplicate or not) moves to the root and survives loads.
//   A manager that overrides Awake calls Singleton<T>::Awake() first; IsRegisteredInstance() then tells
//   a duplicate to skip its own start-up.
// - Destroying any T component while an instance is registered clears the registration (also when the
//   destroyed one was a duplicate); the next Instance() searches again.
#include "game/core/helpers/SingletonBase.h"

namespace game {

template <class T>
class Singleton : public SingletonBase {
public:
    /// The registered instance of T, looked up in the loaded scenes while none is registered; may be null.
    static T* Instance() {
        if (!instance_) instance_ = FindObjectOfType<T>();
        return instance_.get();
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
        } else if (instance_.get() != self) {
            Log::Info(this, "a second {} was found; its component is removed and the first one stays",
                      type() ? type()->name : std::string("manager"));
            Object::Destroy(this);
        }
        KeepAcrossScenesWhenAsked();
    }

    void OnDestroy() override { instance_.reset(); }

protected:
    bool IsRegisteredInstance() const override { return instance_.get() == static_cast<const T*>(this); }

private:
    static inline Ref<T> instance_;
};

}  // namespace game
