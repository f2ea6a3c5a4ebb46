/*
 * Places children in equal cells, filling rows or columns from a chosen corner, and reports how
 * much room the grid needs. Totals gives that need for one axis, and SetChildrenAlongAxis then
 * sizes and places the children. Both derive the cell counts from the constraint, so a change to
 * one usually needs the same change in the other. The horizontal pass has to come first, because
 * flexible row counts depend on the width already set.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace engine {

static Registrar registration([] {
    Enum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner",
                                  {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                   {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                   {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                   {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    Enum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                         {"Vertical", GridLayoutGroup::Axis::Vertical}});
    Enum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint",
                                      {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    Class<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* g = static_cast<const GridLayoutGroup*>(o);
            // Flexible never reads constraintCount, so any value passes there. The layout itself
            // raises a lower count to 1.
            if (g->constraint != GridLayoutGroup::Constraint::Flexible && g->constraintCount < 1)
                problems.push_back("constraintCount must be at least 1 for a fixed column or row count");
        });
});

namespace {
// Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less returns a unchanged.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
/// Cells of `cell` + `gap` that fit in `space` (at least 1).
int CellsThatFit(float space, float cell, float gap) {
    // Cells that take up no room would divide by zero or a negative number; a huge count stands
    // for no limit and is clamped to the child count later.
    if (cell + gap <= 0.0f) return 1 << 20;
    // The last cell needs no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

LayoutGroup::Sizes GridLayoutGroup::Totals(int axis) const {
    int count = static_cast<int>(rectChildren().size());
    int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns,
            // while the minimum stays at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column is counted with a gap and the surplus gap is taken off: 4 columns of 100
        // with gaps of 10 need 430 plus padding.
        float pad = static_cast<float>(padding.horizontal());
        return {pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f};
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // Uses the current width, so the result is only right once the horizontal pass has settled
        // it.
        int across = CellsThatFit(rectSize(0) - padding.horizontal(), cellSize.x, spacing.x);
        minRows = CeilDiv(count, across);
    }
    float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    return {space, space, -1.0f};
}

void GridLayoutGroup::SetChildrenAlongAxis(int axis) {
    auto children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions need both axes and are set with the vertical pass.
        for (RectTransform* c : children) {
            SetChildAlongAxis(c, 0, 0.0f, cellSize.x);
            SetChildAlongAxis(c, 1, 0.0f, cellSize.y);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (count == 0) return;
    int fixed = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        // When the children fit in one row, cellsY stays 1.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(rectSize(0) - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = CellsThatFit(rectSize(1) - padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the numeric values of Corner: an odd value means the right side, and 2 or more
    // means the lower side.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Counts only the cells in use, so alignment works on the occupied block: 5 children with
        // room for 8 across give 5 columns and 1 row.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    // A run of n cells has n - 1 gaps: 3 cells of 100 with gaps of 10 need 320.
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // The remainder steps along the start axis and the quotient across it. With perMain 3,
        // child 5 lands in column 2 of row 1 when horizontal, or column 1 of row 2 when vertical.
        int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors the index for a right-hand start: with 3 columns, column 0 becomes 2. The row
        // below is mirrored in the same way.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
