#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};  ///< canvas units
    Vector2 spacing;                   ///< between cells
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;             ///< Horizontal: fill a row, then the next
    Constraint constraint = Constraint::Flexible;  ///< Flexible: as many columns as fit
    int constraintCount = 2;                       ///< columns or rows for the fixed constraints

protected:
    Sizes Totals(int axis) const override;
    void SetChildrenAlongAxis(int axis) override;
};

}  // namespace engine
