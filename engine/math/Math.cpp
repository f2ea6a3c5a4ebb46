/*
 * Implements the larger vector, quaternion, matrix and color operations, along with noise, damping
 * and random draws. The math functions keep no state between calls: damping carries its velocity
 * in the caller's variable. The random functions share one generator, so each draw changes what
 * later ones return. Rotations build on AngleAxis and on the axis order set by Euler, which
 * eulerAngles has to undo. Input without a usable direction mostly falls back to identity, zero or
 * a straight blend.
 */
#include <cstdio>
#include <random>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/detail/Glm.h"

namespace engine {
using detail::FromGlm;
using detail::ToGlm;

namespace {
// Fixed permutation so the noise is the same on every run and machine.
int NoiseHash(int x, int y) {
    // Unsigned arithmetic makes the overflow wrap in a defined way, and negative cells convert
    // cleanly. The low three bits of the mixed value pick one of the eight directions.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 7u);
}
float NoiseGrad(int hash, float dx, float dy) {
    // Eight unit-ish directions.
    switch (hash) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}
// Runs from 0 to 1 with zero slope and curvature at both ends, so neighboring cells join without a
// visible seam; 0.5 maps to 0.5.
float NoiseFade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    // Flooring rather than truncating keeps the offsets in 0..1 for negative input: x = -0.25
    // gives cell -1 and fx 0.75. At whole-number points the offsets are 0 and the result is
    // exactly 0.5.
    const int x0 = FloorToInt(x), y0 = FloorToInt(y);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float u = NoiseFade(fx), v = NoiseFade(fy);
    const float a = LerpUnclamped(NoiseGrad(NoiseHash(x0, y0), fx, fy),
                                  NoiseGrad(NoiseHash(x0 + 1, y0), fx - 1.0f, fy), u);
    const float b = LerpUnclamped(NoiseGrad(NoiseHash(x0, y0 + 1), fx, fy - 1.0f),
                                  NoiseGrad(NoiseHash(x0 + 1, y0 + 1), fx - 1.0f, fy - 1.0f), u);
    // The raw value lies in about -1..1; map it to 0..1.
    return Clamp01(0.5f + 0.5f * LerpUnclamped(a, b, v));
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Keeps omega finite when the caller passes zero or a negative time.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the remaining distance is what limits the speed. The working target moves with it,
    // while original keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result lies past the target as seen from current. The result then snaps to the
    // target, which also makes the velocity 0; the deltaTime test avoids 0 / 0.
    if ((original - current > 0.0f) == (out > original)) {  // overshoot
        out = original;
        velocity = deltaTime > 0.0f ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

// ---- Vector2 ----
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    // The m == 0 test matters for a negative maxDelta, which otherwise steps away from the target
    // and would divide by zero here.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float m = v.magnitude();
    // For a maxLength of 0 or more, a zero vector takes the second branch and is never divided.
    return m > maxLength ? v / m * maxLength : v;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
    float d = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product, so counterclockwise is positive: (1,0) to (0,1)
    // gives 90. Sign(0) is 1, so opposite vectors give +180.
    float s = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * s;
}

// ---- Vector3 ----
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength ? v / m * maxLength : v;
}
Vector3 Vector3::Project(Vector3 v, Vector3 n) {
    // Dividing by the squared length lets n have any length; a nearly zero n projects to zero.
    float s = Dot(n, n);
    return s < 1e-15f ? Vector3() : n * (Dot(v, n) / s);
}
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
// Unlike Project, this does not divide by the length of n, so n must be a unit vector.
Vector3 Vector3::Reflect(Vector3 d, Vector3 n) { return d - n * (2.0f * Dot(d, n)); }
float Vector3::Angle(Vector3 from, Vector3 to) {
    float d = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Clockwise seen from the axis tip looking down is positive: with Y up, +X is clockwise of +Z.
    float unsignedAngle = Angle(from, to);
    float s = Dot(axis, Cross(from, to));
    return s < 0.0f ? -unsignedAngle : unsignedAngle;
}
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.magnitude(), mb = b.magnitude();
    // A vector this short has no reliable direction to turn, so blend in a straight line.
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb perpendicular to na. Once normalized it spans the turning plane together with
    // na; when it vanishes, the vectors are parallel or opposite.
    Vector3 rel = nb - na * dot;
    if (rel.sqrMagnitude() < 1e-12f) {
        if (dot > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: turn about any perpendicular axis.
        Vector3 axis = Cross(na, Mathf::Abs(na.y) < 0.99f ? Vector3::up() : Vector3::right()).normalized();
        return Quaternion::AngleAxis(180.0f * t, axis) * na * Mathf::LerpUnclamped(ma, mb, t);
    }
    rel = rel.normalized();
    // Direction and length are blended separately: lengths 1 and 3 at t = 0.5 give length 2 at
    // half the angle.
    return (na * std::cos(theta) + rel * std::sin(theta)) * Mathf::LerpUnclamped(ma, mb, t);
}
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    // Turns the step limit into a fraction of the whole angle: a limit of PI / 4 on a 90 degree
    // gap gives t = 0.5. A vanishing angle skips the division.
    float t = angle > 1e-6f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    // Slerp blends nearly parallel vectors linearly, which can shorten them slightly, so normalize
    // before applying the length.
    Vector3 dir = Slerp(current / mc, target / mt, t).normalized();
    return dir * Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 original = target;
    // Clamps the length of the whole offset instead of each axis, so the speed limit is the same
    // in all directions and the path does not bend.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 out = target + (change + temp) * e;
    // A positive dot product means the result went beyond the target along the direction of
    // travel.
    if (Dot(original - current, out - original) > 0.0f) {
        out = original;
        velocity = deltaTime > 0.0f ? (out - original) / deltaTime : Vector3();
    }
    return out;
}

// ---- Quaternion ----
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A normalized axis has squared length 1, so anything below 0.5 means there was no usable
    // axis.
    if (n.sqrMagnitude() < 0.5f) return identity();
    // Quaternions store half the angle: 180 degrees about Y gives (0, 1, 0, 0), apart from
    // rounding.
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}
Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    // eulerAngles relies on this order.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 0.5f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // With up parallel to forward there is no right vector to derive, so take the shortest turn
    // and let the roll fall where it may.
    if (r.sqrMagnitude() < 1e-10f) return FromToRotation(Vector3::forward(), f);
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // The columns are the images of the X, Y and Z axes, which is why forward goes last.
    glm::mat3 m(ToGlm(r), ToGlm(u), ToGlm(f));
    return FromGlm(glm::normalize(glm::quat_cast(m)));
}
Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() < 0.5f || b.sqrMagnitude() < 0.5f) return identity();
    float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, so the formula below has
    // nothing to normalize. Any perpendicular axis serves for a half turn; Y steps in when a lies
    // along X.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Normalizing (cross, 1 + dot) yields the half-angle quaternion without trigonometry. At 90
    // degrees the cross has length 1 and w is 1, so w becomes 0.707, the cosine of 45 degrees.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}
Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way round.
    return FromGlm(glm::slerp(ToGlm(a), Dot(a, b) < 0 ? -ToGlm(b) : ToGlm(b), Mathf::Clamp01(t)));
}
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r(a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                 a.w + (s * b.w - a.w) * t);
    return r.normalized();
}
float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the minimum keeps rounding from taking acos
    // out of its domain.
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees read as 0, and RotateTowards then returns its target
    // directly.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}
Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of Ry * Rx * Rz; read the angles back from it.
    glm::mat3 m = glm::mat3_cast(ToGlm(*this));
    // glm indexes by column first; this lets the formulas below use row, column.
    auto r = [&](int row, int col) { return m[col][row]; };
    float sx = Mathf::Clamp(-r(1, 2), -1.0f, 1.0f);
    float ax = std::asin(sx), ay, az;
    // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be told
    // apart. Roll is then set to 0 and yaw carries both: Euler(90, 30, 10) reads back as about
    // (90, 20, 0).
    if (Mathf::Abs(sx) < 0.9999f) {
        ay = std::atan2(r(0, 2), r(2, 2));
        az = std::atan2(r(1, 0), r(1, 1));
    } else {
        az = 0.0f;
        ay = std::atan2(sx * r(0, 1), r(0, 0));
    }
    auto wrap = [](float rad) {
        float d = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f);
        // Folds values just under 360 to 0, so rounding noise below zero does not show up as a
        // full turn. A pitch of -30 reads as 330.
        return d >= 360.0f - 1e-4f ? 0.0f : d;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

// ---- Matrix4x4 ----
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // translate * rotate * scale, written out: each rotation column (the quaternion's matrix, term by
    // term as glm::mat3_cast makes it) times its axis's scale, then the translation. The general
    // products would only add exact zeros to these same numbers.
    const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    const float xz = r.x * r.z, xy = r.x * r.y, yz = r.y * r.z;
    const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    // Storage is column first, m[column][row]. The bottom row is not written below and stays as
    // the default constructor leaves it. The terms assume r has unit length.
    Matrix4x4 out;
    out.m[0][0] = (1.0f - 2.0f * (yy + zz)) * s.x;
    out.m[0][1] = (2.0f * (xy + wz)) * s.x;
    out.m[0][2] = (2.0f * (xz - wy)) * s.x;
    out.m[1][0] = (2.0f * (xy - wz)) * s.y;
    out.m[1][1] = (1.0f - 2.0f * (xx + zz)) * s.y;
    out.m[1][2] = (2.0f * (yz + wx)) * s.y;
    out.m[2][0] = (2.0f * (xz + wy)) * s.z;
    out.m[2][1] = (2.0f * (yz - wx)) * s.z;
    out.m[2][2] = (1.0f - 2.0f * (xx + yy)) * s.z;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    return out;
}
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    return FromGlm(glm::perspective(fov * Mathf::Deg2Rad, aspect, n, f));
}
Matrix4x4 Matrix4x4::inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Projection matrices and others with a different last row need the full product.
    if (!IsAffine() || !o.IsAffine()) return FromGlm(ToGlm(*this) * ToGlm(o));
    // Two poses (last rows 0 0 0 1): the general product's terms through those zeros add nothing and
    // its ones keep the translation, so these sums, in the same order, are its very numbers.
    Matrix4x4 r;
#if defined(__SSE2__)
    // A column at a time, its four rows side by side.
    const __m128 a0 = _mm_loadu_ps(m[0]), a1 = _mm_loadu_ps(m[1]), a2 = _mm_loadu_ps(m[2]);
    for (int c = 0; c < 4; ++c) {
        __m128 col = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(a0, _mm_set1_ps(o.m[c][0])), _mm_mul_ps(a1, _mm_set1_ps(o.m[c][1]))),
            _mm_mul_ps(a2, _mm_set1_ps(o.m[c][2])));
        // Only the last column of o has a 1 in its bottom row, so only there does this matrix's
        // translation enter.
        if (c == 3) col = _mm_add_ps(col, _mm_loadu_ps(m[3]));
        _mm_storeu_ps(r.m[c], col);
    }
    // Writes the bottom row outright, so the product is again a pose and can take this path in the
    // next product.
    r.m[0][3] = r.m[1][3] = r.m[2][3] = 0.0f;
    r.m[3][3] = 1.0f;
#else
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 3; ++row)
            r.m[c][row] = m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2];
    for (int row = 0; row < 3; ++row) r.m[3][row] += m[3][row];
#endif
    return r;
}
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    glm::vec4 v = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    // Divides by w so projection matrices work too; at w = 0 there is no finite point, and the
    // undivided coordinates are returned.
    return v.w != 0.0f ? Vector3(v.x / v.w, v.y / v.w, v.z / v.w) : Vector3(v.x, v.y, v.z);
}
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Leaves out the translation column, so directions and offsets are rotated and scaled but not
    // moved.
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}
Vector4 Matrix4x4::operator*(Vector4 v) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

// ---- Color ----
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    unsigned v = 0;
    int n = 0;
    for (const char* p = text + 1; *p; ++p, ++n) {
        char c = *p;
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        // Stopping at a ninth digit keeps v within 32 bits. out is written only after the whole
        // text has passed, so a failed parse leaves it unchanged.
        if (d < 0 || n >= 8) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    // Six digits get an opaque alpha appended: "#FF8000" becomes 0xFF8000FF, which is red 1, green
    // 128/255, blue 0, alpha 1.
    if (n == 6)
        v = (v << 8) | 0xFF;
    else if (n != 8)
        return false;
    out = Color(((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
                (v & 0xFF) / 255.0f);
    return true;
}
uint32_t Color::ToRGBA32() const {
    // Adding 0.5 rounds to the nearest step before the cast truncates: 0.5 becomes 128 and 1
    // becomes 255.
    auto c = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
}

// ---- Random ----
namespace {
std::mt19937_64& Generator() {
    // The fixed seed makes runs repeat the same sequence until InitState sets another.
    static std::mt19937_64 gen(12345);
    return gen;
}
}  // namespace
void Random::InitState(uint64_t seed) { Generator().seed(seed); }
int Random::Range(int lo, int hi) {
    // hi is exclusive, so Range(0, 3) gives 0, 1 or 2. An empty or reversed range returns lo
    // without using up a draw.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(Generator());
}
float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Inclusive of both ends: draw on a closed grid of 2^24 steps.
    uint64_t r = Generator()() >> 40;  // 24 bits
    // A float holds 24-bit integers exactly, so the largest r divides to exactly 1 and hi can be
    // reached.
    return lo + (hi - lo) * (static_cast<float>(r) / static_cast<float>((1u << 24) - 1));
}
float Random::value() { return Range(0.0f, 1.0f); }
Vector3 Random::insideUnitSphere() {
    // Redraws points of the cube that miss the sphere, which keeps the density even. About 52
    // percent are kept, so two rounds are typical.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}
Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}
Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points very close to the center are redrawn, since normalizing them would magnify
        // rounding or divide by zero.
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}
Quaternion Random::rotation() {
    Quaternion q(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    return q.normalized();
}

}  // namespace engine
