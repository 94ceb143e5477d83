/*
 * Simulates a hanging cloth as columns of particles joined by links. Build lays out the particles
 * and measures the links; after that LateUpdate turns frame time into fixed steps, each of which
 * moves the particles freely and then pulls them back within their links. Speed is not stored: it
 * is the difference between a particle's current and previous position, so code that places a
 * particle must set both or it gains speed.
 */
#include "engine/physics/Cloth.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace ng {

namespace {
constexpr int MaxParticles = 1024; // a cloth is a detail, not a simulation budget
}

// Replaces any earlier cloth. On bad input the column count becomes 0, which stops LateUpdate from
// simulating.
void Cloth::Build(const std::vector<Vector3>& anchors, int rowCount, float spacing, bool ring) {
    if (anchors.empty() || rowCount < 2 || !(spacing > 0) ||
        static_cast<long>(anchors.size()) * rowCount > MaxParticles) {
        Log::Warning("cloth: needs anchors, at least 2 rows, a positive spacing and at most " +
                     std::to_string(MaxParticles) + " particles; none built");
        columns = rows = 0;
        return;
    }
    localAnchors = anchors;
    columns = static_cast<int>(anchors.size());
    rows = rowCount;
    rowSpacing = spacing;
    current.assign(static_cast<size_t>(columns * rows), {});
    links.clear();
    // Must come before the links are made, since their lengths are measured from this pose.
    HangStraight();
    const auto tie = [&](int a, int b) {
        links.push_back({a, b, Vector3::Distance(current[static_cast<size_t>(a)], current[static_cast<size_t>(b)])});
    };
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (r + 1 < rows) tie(static_cast<int>(Index(c, r)), static_cast<int>(Index(c, r + 1)));
            const bool lastColumn = c + 1 == columns;
            // Closing the ring needs more than 2 columns, because with 2 it would tie the same
            // pair twice. A ring of 4 has 4 links per row, an open sheet 3.
            if (!lastColumn || (ring && columns > 2)) tie(static_cast<int>(Index(c, r)), static_cast<int>(Index(lastColumn ? 0 : c + 1, r)));
        }
    }
}

void Cloth::HangStraight() {
    for (int c = 0; c < columns; ++c) {
        const Vector3 top = transform().TransformPoint(localAnchors[static_cast<size_t>(c)]);
        for (int r = 0; r < rows; ++r) current[Index(c, r)] = top + Vector3{0, -rowSpacing * static_cast<float>(r), 0};
    }
    // Equal positions mean no speed, so the cloth starts at rest.
    previous = current;
}

void Cloth::LateUpdate() {
    if (columns == 0) return;
    // The object was put somewhere else rather than moved there: no cloth swings that far.
    if (Vector3::SqrDistance(transform().TransformPoint(localAnchors[0]), current[0]) > WarpDistance * WarpDistance) HangStraight();
    // Time left over carries to the next frame: 0.025 seconds runs one step and keeps about 0.008.
    // A frame of 0.1 seconds is cut to about 0.067.
    pending = std::min(pending + Time::deltaTime(), StepSeconds * MaxStepsPerFrame);
    while (pending >= StepSeconds) {
        Step();
        pending -= StepSeconds;
    }
}

void Cloth::Step() {
    const Vector3 pull = useGravity ? gravity * (StepSeconds * StepSeconds) : Vector3{};
    const float keep = 1 - damping;
    for (size_t i = 0; i < current.size(); ++i) {
        const Vector3 was = current[i];
        current[i] = was + (was - previous[i]) * keep + pull;
        previous[i] = was;
    }
    for (int pass = 0; pass < iterations; ++pass) {
        // The loop above moved the top row as well, so it goes back to its anchors before the
        // links are measured against it.
        PinAnchors();
        for (const Link& link : links) {
            Vector3& a = current[static_cast<size_t>(link.a)];
            Vector3& b = current[static_cast<size_t>(link.b)];
            const Vector3 gap = b - a;
            const float length = gap.Magnitude();
            // Links are threads: they hold against stretching and go slack when pushed, so a
            // folded cloth cannot lock itself up but falls open and hangs straight again.
            if (length <= link.length) continue;
            // Pinned particles do not give: the free end takes the whole correction.
            const bool aPinned = link.a % rows == 0, bPinned = link.b % rows == 0;
            if (aPinned && bPinned) continue;
            // The length is above the link's here, so it is not zero. A link of 0.4 stretched to
            // 0.5 gives a correction of 0.1, or 0.05 for each end when both are free.
            const Vector3 fix = gap * ((length - link.length) / length);
            if (aPinned) {
                b = b - fix;
            } else if (bPinned) {
                a = a + fix;
            } else {
                a = a + fix * 0.5f;
                b = b - fix * 0.5f;
            }
        }
    }
    // Keeps the top row attached even when iterations is 0.
    PinAnchors();
}

void Cloth::PinAnchors() {
    for (int c = 0; c < columns; ++c) {
        const size_t top = Index(c, 0);
        current[top] = transform().TransformPoint(localAnchors[static_cast<size_t>(c)]);
        // Without this the anchor's own movement would count as speed in the next step.
        previous[top] = current[top];
    }
}

} // namespace ng
