#pragma once
// A hanging cloth (a hem, a sheet, hair): columns of particles, each hanging from a point
// fixed to the object's transform, moved by verlet integration in fixed steps and held
// together by threads (links that resist stretching only) down each column and between
// neighbouring columns.
// It lags behind and swings as its object moves and settles when it stands still. It
// collides with nothing and blocks nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ng {

class Cloth : public Component {
public:
    static constexpr float StepSeconds = 1.0f / 60.0f;
    static constexpr int MaxStepsPerFrame = 4; // a long frame drops the rest, as physics does
    static constexpr float WarpDistance = 1.0f; // metres the anchors may jump in a frame before the cloth is hung afresh

    bool useGravity = true;
    Vector3 gravity{0, -9.81f, 0};
    float damping = 0.03f;   // share of the speed lost per step
    int iterations = 4;      // constraint passes per step: more is stiffer

    // Hangs a column of `rows` particles, `spacing` metres apart, straight down from each
    // anchor (local to the transform). With `ring` the last column is tied to the first.
    void Build(const std::vector<Vector3>& anchors, int rows, float spacing, bool ring);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    // World position of a particle; row 0 sits on its anchor.
    Vector3 Particle(int column, int row) const { return current[Index(column, row)]; }

    void LateUpdate() override;

private:
    struct Link {
        int a, b;
        float length;
    };

    size_t Index(int column, int row) const { return static_cast<size_t>(column * rows + row); }
    void HangStraight();
    void Step();
    void PinAnchors();

    std::vector<Vector3> localAnchors;
    std::vector<Vector3> current, previous;
    std::vector<Link> links;
    int columns = 0, rows = 0;
    float rowSpacing = 0;
    float pending = 0; // seconds of simulation owed
};

} // namespace ng
