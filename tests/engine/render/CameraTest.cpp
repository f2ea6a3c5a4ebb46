// Screen, viewport and world conversions, rays, and which camera is main.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using render_test::MakeCamera;

namespace {

// Takes points from world space to the viewport and the screen and back, then checks the same
// conversions against hand-worked pixels and the projection matrix. Rays are tied in by testing
// that the one through a point's screen position meets that point again. The last two tests cover
// how the main camera is picked and how a new resolution reaches a camera's pixel size. Cameras
// come from MakeCamera and read the shared Screen size, so the pixel figures hold only at the size
// asserted beside them.
class CameraTest : public testing_support::EngineTest {};

// The tolerance applies to each axis by itself, not to the distance between the points. EXPECT
// rather than ASSERT lets one call report all three axes.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct CameraCase {
    const char* name;
    Vector3 position;
    Vector3 euler;
    float fov;
    bool ortho;
    Rect rect;
};

TEST_F(CameraTest, ConversionsRoundTrip) {
    const CameraCase cases[] = {
        {"identity", {0, 0, 0}, {0, 0, 0}, 60, false, {0, 0, 1, 1}},
        {"turned and raised", {3, 10, -4}, {25, 140, 0}, 45, false, {0, 0, 1, 1}},
        {"rolled, narrow", {-2, 1, 8}, {-10, -70, 20}, 20, false, {0, 0, 1, 1}},
        {"split-screen right half", {1, 2, 3}, {5, 30, 0}, 70, false, {0.5f, 0, 0.5f, 1}},
        {"orthographic map", {0, 50, 0}, {90, 0, 0}, 60, true, {0.7f, 0.7f, 0.25f, 0.25f}},
    };
    // Local z is positive throughout, as the ray check needs points in front. They need not be in
    // view: with the 20° camera, half the view height at z 5 is 0.88, so {7, -1, 5} is far off
    // screen and the conversions must not clamp.
    const Vector3 points[] = {{0.5f, 0.2f, 12}, {-3, 4, 30}, {7, -1, 5}, {0, 0, 2}};
    for (const CameraCase& c : cases) {
        Camera* cam = MakeCamera(c.position, Quaternion::Euler(c.euler));
        cam->fieldOfView = c.fov;
        cam->orthographic = c.ortho;
        cam->orthographicSize = 20;
        cam->rect = c.rect;
        for (Vector3 local : points) {
            // Points in front of this camera, wherever it looks.
            const Vector3 world = cam->transform()->TransformPoint(local);
            const Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name << ": screen z is the distance in front";
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 2e-3f, std::string(c.name) + " screen->world");
            const Vector3 vp = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToWorldPoint(vp), world, 2e-3f, std::string(c.name) + " viewport->world");
            ExpectNear(cam->ViewportToScreenPoint(vp), screen, 1e-2f,
                       std::string(c.name) + " viewport->screen");
            ExpectNear(cam->ScreenToViewportPoint(screen), vp, 1e-5f,
                       std::string(c.name) + " screen->viewport");
            // The ray through the screen point passes through the world point.
            const Ray ray = cam->ScreenPointToRay(screen);
            const Vector3 toPoint = world - ray.origin;
            // Takes away the part of toPoint that runs along the ray, leaving the sideways miss.
            // This works only if ray.direction has length 1.
            const Vector3 offRay = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_LT(offRay.magnitude(), 2e-3f) << c.name << ": ray misses the point";
            // A point behind the origin could also lie on the ray's line, so the sign is checked
            // too.
            EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0.0f) << c.name;
        }
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ScreenIsPixelsFromTheBottomLeftOfTheViewport) {
    ASSERT_EQ(Screen::width(), 1280);
    ASSERT_EQ(Screen::height(), 720);
    Camera* cam = MakeCamera({0, 0, 0});
    // Straight ahead is the centre; up in the world is up on screen; right is right.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f, "centre");
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}).y, 360.0f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}).y, 720.0f, 1e-2f);
    const Ray centre = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(centre.direction, {0, 0, 1}, 1e-5f, "centre ray");
    ExpectNear(centre.origin, {0, 0, cam->nearClipPlane}, 1e-5f, "ray starts on the near plane");
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera reads negative z";

    // The viewport now covers pixels 640 to 1280 across and 0 to 360 up, so its centre is (640 +
    // 320, 180).
    cam->rect = {0.5f, 0.0f, 0.5f, 0.5f};
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {960, 180, 10}, 1e-3f, "viewport rect centre");
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 360.0f);
}

TEST_F(CameraTest, ProjectionMatchesTheConversions) {
    Camera* cam = MakeCamera({2, 3, 4}, Quaternion::Euler(10, 20, 0));
    const Vector3 world = cam->transform()->TransformPoint({1, -2, 15});
    const Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    const Vector3 ndc = vp.MultiplyPoint(world);
    const Vector3 viewport = cam->WorldToViewportPoint(world);
    // Maps -1..1 to 0..1. Only x and y are compared, because viewport z is a distance in front of
    // the camera and not a projected depth.
    EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first but untagged, so creation order alone must not make it main.
    Camera* overlay = MakeCamera({0, 0, 0}, Quaternion::identity(), "Untagged");
    overlay->depth = 5;
    Camera* a = MakeCamera({0, 0, 0});
    a->depth = 1;
    Camera* b = MakeCamera({0, 0, 0});
    b->depth = -1;
    // a wins over b because it was made earlier; its higher depth plays no part.
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, overlay}));
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(CameraTest, HeadlessScreenTakesSetResolution) {
    Screen::SetResolution(800, 600, false);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Camera* cam = MakeCamera({0, 0, 0});
    EXPECT_EQ(cam->pixelWidth(), 800);
    // A zero width is refused with a log message and the earlier 800 stays.
    Screen::SetResolution(0, 600, false);
    EXPECT_TRUE(Logged("positive width")) << log;
    EXPECT_EQ(Screen::width(), 800);
}

}  // namespace
