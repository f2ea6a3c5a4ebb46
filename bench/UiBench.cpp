// UI: layout and hit-testing of 500 controls (goal: under 0.3 ms a frame). The menu is five panels of
// 100 buttons (each an image with a text label: 1,000 graphics), two of them in vertical layout groups,
// one in a grid, one in a masked scroll view, on a canvas scaled from 1280x720 to 1920x1080.
//   BM_UiLayout500    one layout pass: layout groups, rects, transforms, the node list
//   BM_UiHitTest500   one hit-test of a screen point against the laid-out controls (16 points a run)
//   BM_UiFrame500     the UI's headless work in one frame: layout, pointer events (the mouse moving over
//                     the buttons), control tints, and the second layout pass before drawing
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/detail/UiSystem.h"

namespace {

using namespace engine;

RectTransform* Rect_(const std::string& name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos,
                     Vector2 size) {
    auto* go = new GameObject(name);
    go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

struct Menu {
    std::unique_ptr<Engine> engine;
    int clicks = 0;

    Menu() {
        EngineConfig c;
        c.logLevel = LogLevel::Off;
        engine = std::make_unique<Engine>(c);
        Screen::SetResolution(1920, 1080, false);
        auto* canvasGo = new GameObject("Canvas");
        auto* canvas = canvasGo->AddComponent<Canvas>();
        canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {1280, 720};
        for (int p = 0; p < 5; ++p) {
            RectTransform* panel = Rect_("Panel" + std::to_string(p), canvasGo->transform(), {p * 0.2f, 0},
                                         {p * 0.2f + 0.2f, 1}, {}, {-8, -8});
            panel->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.4f};
            Transform* holder = panel->transform();
            if (p == 1 || p == 2) {
                auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
                group->spacing = 1;
                group->padding = {4, 4, 4, 4};
            } else if (p == 3) {
                auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
                grid->cellSize = {60, 18};
                grid->spacing = {2, 2};
                grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                grid->constraintCount = 4;
            } else if (p == 4) {
                auto* scroll = panel->gameObject()->AddComponent<ScrollRect>();
                panel->gameObject()->AddComponent<Mask>();
                RectTransform* content = Rect_("Content", holder, {0, 1}, {1, 1}, {}, {0, 100 * 30});
                content->pivot = {0.5f, 1};
                scroll->content = content;
                scroll->horizontal = false;
                holder = content->transform();
            }
            for (int i = 0; i < 100; ++i) {
                RectTransform* b = Rect_("Button" + std::to_string(i), holder, {0, 1}, {1, 1},
                                         {0, -15.0f - i * 7.0f}, {-10, 6});
                b->gameObject()->AddComponent<Image>();
                b->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
                RectTransform* label = Rect_("Label", b->transform(), {0, 0}, {1, 1}, {}, {});
                auto* t = label->gameObject()->AddComponent<Text>();
                t->text = "Option " + std::to_string(p * 100 + i);
                t->fontSize = 5;
                t->alignment = TextAnchor::MiddleCenter;
                t->raycastTarget = false;
            }
        }
        engine->RunFrames(2);
    }
};

void BM_UiLayout500(benchmark::State& state) {
    Menu menu;
    detail::UiSystem* ui = detail::UiSystem::Get();
    for (auto _ : state) ui->Layout();
    state.counters["nodes"] = static_cast<double>(ui->nodes().size());
    state.counters["controls"] = static_cast<double>(Selectable::all().size());
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest500(benchmark::State& state) {
    Menu menu;
    detail::UiSystem* ui = detail::UiSystem::Get();
    ui->Layout();
    int hits = 0;
    for (auto _ : state)
        for (int k = 0; k < 16; ++k) {
            Vector2 p{60.0f + k * 113.0f, 40.0f + k * 61.0f};
            hits += ui->Raycast(p) != nullptr;
        }
    state.SetItemsProcessed(state.iterations() * 16);
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * 16);
}
BENCHMARK(BM_UiHitTest500)->Unit(benchmark::kMicrosecond);

void BM_UiFrame500(benchmark::State& state) {
    Menu menu;
    detail::UiSystem* ui = detail::UiSystem::Get();
    int frame = 0;
    for (auto _ : state) {
        // The mouse sweeps over the buttons, entering and leaving one every few frames.
        Input::SetMouse({100.0f + (frame % 40) * 40.0f, 200.0f + (frame % 13) * 50.0f}, 0);
        state.PauseTiming();
        Input::ResetState();
        state.ResumeTiming();
        ui->FrameInput();
        ui->Layout();
        ++frame;
    }
}
BENCHMARK(BM_UiFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
