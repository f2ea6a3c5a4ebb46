// The mission chat box: one character per rendered frame, the close button 2 s of real time after the
// text (also while the game is paused), a new print replacing whatever is being typed, arrays with
// fewer clips than texts, an empty text, and the caller component printing on activation and closing
// the box when it goes away.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/missions/TypeWriteTextCaller.h"
#include "game/missions/TypeWritterController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Builds a bare chat box, with a label and a close button inside it, and the controller on the
// parent object. Each test starts a print and then counts frames: one character per frame while
// typing, and 60 frames to the second for the waits. The label's text shows how far typing has
// come, and the close button shows when the print is over.
class TypeWritterTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* root = new GameObject("ChatBoxCanvas");
        root->SetActive(false);
        box = new GameObject("ChatBox");
        box->transform()->SetParent(root->transform(), false);
        // The box is hidden apart from its root. The controller lives on the root, so it stays
        // active while the box is closed and can open it again.
        box->SetActive(false);
        label = (new GameObject("ChatText"))->AddComponent<Text>();
        label->transform()->SetParent(box->transform(), false);
        auto* closeObject = new GameObject("CloseButton");
        closeObject->transform()->SetParent(box->transform(), false);
        closeObject->SetActive(false);
        close = closeObject->AddComponent<Button>();
        chat = root->AddComponent<TypeWritterController>();
        chat->chatBoxObject = box;
        chat->TMPTextComponent = label;
        chat->chatBoxCloseButton = close;
        root->SetActive(true);
        Step();
    }
    // Reads the button's own flag and not that of its parents. After the box closes, false
    // therefore means that the button itself was reset for the next print.
    bool CloseShown() const { return close->gameObject()->activeSelf(); }

    GameObject* box = nullptr;
    Text* label = nullptr;
    Button* close = nullptr;
    TypeWritterController* chat = nullptr;
};

TEST_F(TypeWritterTest, TypesOneCharacterPerFrameThenShowsCloseAfterTwoRealSeconds) {
    // The second letter takes two bytes in UTF-8, so typing byte by byte would show a broken
    // character after the first frame.
    chat->PrintText("Héllo", nullptr);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(label->text, "H") << "the first character at once";
    Step();
    EXPECT_EQ(label->text, "Hé") << "whole characters, never half of one";
    Step(3);
    EXPECT_EQ(label->text, "Héllo");
    EXPECT_FALSE(CloseShown());
    Time::Pause("test");  // real time runs on
    // 115 frames are about 1.92 s, just short of the 2 s, and the next 10 bring it to about 2.08
    // s.
    Step(115);
    EXPECT_FALSE(CloseShown());
    Step(10);
    EXPECT_TRUE(CloseShown()) << "2 s of real time, game paused or not";
    Time::Resume("test");
    close->onClick.Invoke();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(CloseShown());
}

TEST_F(TypeWritterTest, ANewPrintStopsWhateverIsBeingTyped) {
    chat->PrintTextArray({"First line of the array", "Second line"}, {});
    Step(3);
    chat->PrintText("New", nullptr);
    EXPECT_EQ(label->text, "N") << "typing restarts from the first character of the new text";
    // Five seconds are more than the stopped array would have needed to reach its second line (23
    // characters, 2 s of waiting, 11 characters), so a leftover would show up here.
    Step(300);
    EXPECT_EQ(label->text, "New") << "the array does not come back into the label";
    EXPECT_TRUE(CloseShown());

    chat->PrintText("A longer single text", nullptr);
    Step(2);
    chat->PrintTextArray({"Ab"}, {});
    Step(300);
    EXPECT_EQ(label->text, "Ab") << "and an array replaces a running single text";
    EXPECT_EQ(chat->textToPrint, "Ab");
}

TEST_F(TypeWritterTest, ArraysTypeEveryTextWithTheClipsThereAreAndEmptyTextsStillClose) {
    // 4410 samples at 44100 Hz last 0.1 s. There is one clip for three texts, so the second and
    // third are typed without sound.
    Ref<AudioClip> clip = AudioClip::Create("Line1", 4410, 1, 44100);
    chat->PrintTextArray({"One", "Two", "Three"}, {clip});
    Step(3);
    EXPECT_EQ(label->text, "One");
    // The first text is complete after 2 frames and its wait takes about 120 more, so at frame 128
    // the second is being typed. Comparing one letter avoids depending on the exact frame.
    Step(125);
    EXPECT_EQ(label->text.substr(0, 1), "T") << "the second text after the first one's 2 s";
    EXPECT_FALSE(CloseShown()) << "no close button between texts";
    Step(400);
    EXPECT_EQ(label->text, "Three");
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(chat->IsPrinting());

    chat->PrintText("", nullptr);
    EXPECT_EQ(label->text, "");
    // 110 frames are about 1.83 s, and the 20 after them make about 2.17 s, so the button must
    // appear between the two checks.
    Step(110);
    EXPECT_FALSE(CloseShown());
    Step(20);
    EXPECT_TRUE(CloseShown()) << "an empty text shows the close button after 2 s";
}

TEST_F(TypeWritterTest, TheCallerPrintsWhenActivatedAfterItsWaitAndClosesWhenItGoes) {
    auto* go = new GameObject("Hint");
    // Inactive while its fields are set, because activation is what starts the wait and the print.
    go->SetActive(false);
    auto* caller = go->AddComponent<TypeWriteTextCaller>();
    caller->_textToPrint = "Go";
    caller->initialWaitTimeBeforeCalling = 0.5f;
    go->SetActive(true);
    // 20 frames are about 0.33 s, under the half second, and the next 20 bring it to about 0.67 s.
    Step(20);
    EXPECT_FALSE(box->activeSelf()) << "waiting its half second of game time";
    Step(20);
    EXPECT_TRUE(box->activeSelf());
    Step(5);
    EXPECT_EQ(label->text, "Go");
    go->SetActive(false);
    EXPECT_FALSE(box->activeSelf()) << "closed when the caller goes away";

    // Changed while the object is inactive, so that the next activation already works with the
    // negative wait.
    caller->initialWaitTimeBeforeCalling = -1.0f;
    go->SetActive(true);
    Step(60);
    EXPECT_FALSE(box->activeSelf()) << "a negative wait prints nothing";
}

}  // namespace
