// The orthographic portrait camera: world <-> screen and rays through screen points.

#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace woffin {
namespace {

// Checks how the orthographic camera maps pixels to world units and back on screens of several
// shapes. Each test sets the screen size on its own headless engine, adds a Camera to an object
// and converts points, where the z of a screen point is the depth in front of the camera. The base
// view is 10.8 by 19.2 units: a narrower screen keeps the half width of 5.4 and gains height, a
// wider one keeps the half height of 9.6 and gains width.
TEST(CameraTest, PortraitViewMapsScreenCornersToTheWorldRectangle) {
  HeadlessHost host;
  host.engine().SetScreenSize(1080, 1920);
  GameObject& go = GameObject::Create("Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition({0, 0, -10});
  auto& camera = go.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &camera);

  // At 1080 by 1920 one unit takes 100 pixels, so the corner lies 540 / 100 and 960 / 100 from the
  // middle. The depth of 10 from a camera at z = -10 gives z = 0.
  const Vector3 bottomLeft = camera.ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(bottomLeft.x, -5.4f, 1e-4);
  EXPECT_NEAR(bottomLeft.y, -9.6f, 1e-4);
  EXPECT_NEAR(bottomLeft.z, 0.0f, 1e-4);
  const Vector3 topRight = camera.ScreenToWorldPoint({1080, 1920, 10});
  EXPECT_NEAR(topRight.x, 5.4f, 1e-4);
  EXPECT_NEAR(topRight.y, 9.6f, 1e-4);

  // From the middle of the screen at (540, 960): 540 + 270 = 810 and 960 - 480 = 480.
  const Vector3 screen = camera.WorldToScreenPoint({2.7f, -4.8f, 0});
  EXPECT_NEAR(screen.x, 810, 1e-2);
  EXPECT_NEAR(screen.y, 480, 1e-2);
  EXPECT_NEAR(screen.z, 10, 1e-4);

  const Ray ray = camera.ScreenPointToRay({810, 480, 0});
  EXPECT_NEAR(ray.origin.x, 2.7f, 1e-4);
  EXPECT_NEAR(ray.origin.y, -4.8f, 1e-4);
  // The ray starts on the near plane, not at the camera's own position.
  EXPECT_NEAR(ray.origin.z, -10 + camera.nearClipPlane(), 1e-4);
  EXPECT_NEAR(ray.direction.z, 1, 1e-6);

  go.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, WiderScreenSeesMoreWidthNotMoreHeight) {
  HeadlessHost host;
  host.engine().SetScreenSize(1000, 1000);
  GameObject& go = GameObject::Create("Camera");
  auto& camera = go.AddComponent<Camera>();
  // The screen is square, so the half width equals the half height of 9.6.
  EXPECT_NEAR(camera.ScreenToWorldPoint({1000, 1000, 0}).x, 9.6f, 1e-4);
  EXPECT_NEAR(camera.ScreenToWorldPoint({1000, 1000, 0}).y, 9.6f, 1e-4);
}

TEST(CameraTest, TallerScreensKeepTheFieldsWidthAndShowMoreHeight) {
  struct Case {
    const char* name;
    int width, height;
    float halfWidth, halfHeight;
  };
  // For 9:19.5 the half height is 5.4 * 1170 / 540 = 11.7; for the tablet the half width is 9.6 *
  // 768 / 1024 = 7.2.
  const Case cases[] = {
      {"9:16", 540, 960, 5.4f, 9.6f},
      {"a tall phone, 9:19.5", 540, 1170, 5.4f, 11.7f},
      {"the tallest, 9:22", 540, 1320, 5.4f, 13.2f},
      {"a wider tablet keeps the height", 768, 1024, 7.2f, 9.6f},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    host.engine().SetScreenSize(c.width, c.height);
    GameObject& go = GameObject::Create("Camera");
    go.transform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<Camera>();
    EXPECT_NEAR(camera.HalfWidth(), c.halfWidth, 1e-3) << c.name;
    EXPECT_NEAR(camera.HalfHeight(), c.halfHeight, 1e-3) << c.name;
    const Vector3 topRight = camera.ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10});
    EXPECT_NEAR(topRight.x, c.halfWidth, 1e-3) << c.name;
    EXPECT_NEAR(topRight.y, c.halfHeight, 1e-3) << c.name;
    // The screen point carries its depth in z, so feeding it back unchanged must return the same
    // world point.
    const Vector3 back = camera.WorldToScreenPoint({5, -7.8f, 0});
    const Vector3 again = camera.ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 5, 1e-3) << c.name;
    EXPECT_NEAR(again.y, -7.8f, 1e-3) << c.name;
  }
}

}  // namespace
}  // namespace woffin
