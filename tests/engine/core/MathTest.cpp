// The world's conventions: Y up, +Z forward, degrees, and the angle signs game code relies on.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

// Checks rotations, scalar helpers, random numbers and pose matrices against worked values.
// Results that pass through trigonometry are compared within a tolerance, here per component. The
// matrix test instead demands equal numbers: it rebuilds each pose with the plain 4x4 product
// below and compares element by element. Tests that draw random numbers seed the generator first,
// so each run sees the same values.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, RotationsFollowTheWorldsHandedness) {
    // These two lines pin the sign of a positive turn: about up it takes forward to right, and
    // about right it takes forward to down.
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::forward(), Vector3::down());
    // Euler applies z, then x, then y.
    Quaternion q = Quaternion::Euler(30, 60, 10);
    // The rightmost factor acts on a vector first, so z stands last in the product and y first.
    Quaternion manual = Quaternion::AngleAxis(60, Vector3::up()) *
                        Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_TRUE(q == manual);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},     {{45, 180, 90}, {45, 180, 90}},
    };
    // Negative angles come back with a full turn added: -90 as 270 and -10 as 350. The tolerance
    // is looser than the default because the angles go to a quaternion and back.
    for (auto& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 1e-2f);
}

TEST(Math, LookRotationAndSignedAngle) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::up(), {0, 1, 0});
    // A zero direction has no heading; the result is the identity and not a quaternion of NaNs.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::forward(),
               {0, 1, 0});  // forward along up still works
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-3f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    // The short way from 350 to 10 crosses zero, so the answer is 20 and not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12; the move stops at the target. Lerp below likewise holds its
    // factor of 2 at the end value.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    float v = 0;
    float x = 0;
    // v carries the velocity from one call to the next. 200 steps of 1/60 s make 3.3 s, about
    // eleven times the smoothing time of 0.3, enough to settle.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
    EXPECT_NEAR(x, 10.0f, 1e-2f);
    EXPECT_LE(x, 10.0f);  // never overshoots
}

TEST(Math, RandomRangesAndSeeding) {
    Random::InitState(7);
    bool sawMinInt = false, sawMaxInt = false;
    for (int i = 0; i < 2000; ++i) {
        int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);  // integer ranges exclude the maximum
        sawMinInt |= r == 0;
        sawMaxInt |= r == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer version, the float range may return its maximum.
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawMinInt && sawMaxInt);
    // An empty integer range returns its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    float a = Random::value();
    Random::InitState(42);
    EXPECT_EQ(a, Random::value());
}

// The general 4x4 product, column by column, each sum from its first term to its last.
Matrix4x4 GeneralProduct(const Matrix4x4& a, const Matrix4x4& b) {
    // The first index is the column and the second the row, so a translation sits in m[3][0] to
    // m[3][2].
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c][row] = a.m[0][row] * b.m[c][0] + a.m[1][row] * b.m[c][1] + a.m[2][row] * b.m[c][2] +
                          a.m[3][row] * b.m[c][3];
    return r;
}

// Compares with EXPECT_EQ and no tolerance, so a difference in the last bit fails, though 0 and -0
// still count as equal.
void ExpectSameNumbers(const Matrix4x4& a, const Matrix4x4& b, const char* what, int i) {
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(a.m[c][row], b.m[c][row]) << what << " #" << i << " [" << c << "][" << row << "]";
}

// Poses are composed without the general products (a transform's world matrix is a chain of them), and
// must give exactly the numbers those products give, so nothing downstream can tell.
TEST(Math, PoseMatricesAreTheGeneralProductsNumbers) {
    Random::InitState(7);
    auto v = [](float range) {
        return Vector3(Random::Range(-range, range), Random::Range(-range, range),
                       Random::Range(-range, range));
    };
    for (int i = 0; i < 200; ++i) {
        // Every fourth pose has unit scale; the others draw each axis from -3 to 3, so mirrored
        // poses are covered too.
        const Vector3 t = v(500.0f), s = i % 4 == 0 ? Vector3::one() : v(3.0f);
        const Quaternion q = Quaternion::Euler(v(180.0f));
        // Only the cells that differ from the identity are written, which relies on a new matrix
        // starting as the identity.
        Matrix4x4 translate, scale;
        translate.m[3][0] = t.x;
        translate.m[3][1] = t.y;
        translate.m[3][2] = t.z;
        scale.m[0][0] = s.x;
        scale.m[1][1] = s.y;
        scale.m[2][2] = s.z;
        const Matrix4x4 rotate = Matrix4x4::TRS(Vector3(), q, Vector3::one());
        const glm::mat3 cast = glm::mat3_cast(glm::quat(q.w, q.x, q.y, q.z));
        // The rotation comes from TRS itself, so it is first checked against glm bit by bit, where
        // even the sign of a zero counts. The comparison after it can then build on this matrix.
        for (int c = 0; c < 3; ++c)
            for (int row = 0; row < 3; ++row)
                ASSERT_EQ(std::bit_cast<uint32_t>(rotate.m[c][row]), std::bit_cast<uint32_t>(cast[c][row]))
                    << "the quaternion's matrix, " << i << " column " << c << " row " << row;
        const Matrix4x4 trs = Matrix4x4::TRS(t, q, s);
        // Translate times rotate times scale: a point is scaled first and moved last.
        ExpectSameNumbers(trs, GeneralProduct(GeneralProduct(translate, rotate), scale), "TRS", i);
        EXPECT_TRUE(trs.IsAffine());
        const Matrix4x4 parent = Matrix4x4::TRS(v(100.0f), Quaternion::Euler(v(180.0f)), v(2.0f));
        ExpectSameNumbers(parent * trs, GeneralProduct(parent, trs), "pose product", i);
    }
    // A projection is no pose: its products stay general.
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f);
    EXPECT_FALSE(proj.IsAffine());
    const Matrix4x4 pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1});
    // A shortcut that takes the bottom row as 0, 0, 0, 1 would give wrong numbers here, so this
    // shows that the full product is used.
    ExpectSameNumbers(proj * pose, GeneralProduct(proj, pose), "projection product", 0);
}

}  // namespace
