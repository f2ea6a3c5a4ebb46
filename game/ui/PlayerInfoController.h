#pragma once
// The user-name page of the pause menu: the field shows the saved name; saving keeps the typed name
// (trimmed, at most kMaxUserNameLength characters) and refreshes the XP display's name; an empty name
// shows the warning and saves nothing.
#include <string>
#include <string_view>

#include "game/core/helpers/Prelude.h"

namespace engine {
class InputField;
}

namespace game {

class PlayerInfoController : public Behaviour {
public:
    /// Longest user name, in characters (code points).
    static constexpr size_t kMaxUserNameLength = 16;

    Ref<InputField> inputField;   ///< where the name is typed
    Ref<GameObject> warningText;  ///< shown when the name is empty

    /// `name` without leading and trailing white space, cut to kMaxUserNameLength characters (never
    /// inside a UTF-8 sequence).
    static std::string CleanUserName(std::string_view name);

    void EnablePlayerInfoPanel(bool value);
    void SavePlayerUserName();
    void CancelPlayerUserName();

public:  // engine hooks
    void OnEnable() override;
};

}  // namespace game
