#pragma once
// How finely the cameras that draw the 3D scene into the window draw it, as a share of the
// window's pixels across and down (1 = every pixel). Below 1 the scene is drawn into a smaller
// target that is stretched over the window before the interface is drawn, and the interface keeps
// the window's full resolution: text stays crisp while the scene costs a fraction of the pixels.
// The page on a phone with software WebGL draws the scene below 1; the desktop draws it at 1.
//
// With a frame budget the share follows the frame times it is told: it steps down whenever more
// than one of forty frames took longer than the budget, and back up, step by step, after a long
// run of frames within it; a level that proved too slow is not tried again for a while, so it
// settles rather than swings.
namespace engine {

class SceneResolution {
 public:
  /** The share of the window's pixels the scene is drawn with, in [Floor(), Ceiling()]. */
  static float Scale() { return scale; }
  static float Floor() { return floor; }
  static float Ceiling() { return ceiling; }
  /** The range the share may move in (each clamped to (0, 1], the floor at most the ceiling); the
   *  share starts again at the ceiling. */
  static void SetRange(float floor, float ceiling);
  /** The frame time to stay within, in seconds; 0 (the default) keeps the share where it is. */
  static void SetFrameBudget(float seconds);
  static float FrameBudget() { return budget; }
  /** One frame took this long (the time between two frames); moves the share under a budget. */
  static void ReportFrameTime(float seconds);
  /** A size of the window in pixels, in the scene's pixels (at least 1). */
  static int Scaled(int windowPixels);
  /** Back to every pixel and no budget (tests, a new platform). */
  static void Reset();

  /** Frames judged together before a step down: more than one of them over the budget (a
   *  95th percentile over it) steps down. */
  static constexpr int FramesPerVerdict = 40;
  /** Frames in a row within the budget before a step up is tried. */
  static constexpr int FramesBeforeStepUp = 180;
  /** Each step multiplies the share by this (down) or divides by it (up). */
  static constexpr float Step = 0.85f;

 private:
  static void SetScale(float value);
  static inline float scale = 1;
  static inline float floor = 1;
  static inline float ceiling = 1;
  static inline float budget = 0;
  // The frames of the verdict being gathered: how many, and how many over the budget.
  static inline int judged = 0;
  static inline int overBudget = 0;
  static inline int withinInARow = 0;
  // The lowest share that proved too slow after a step up, and frames until it may be tried again.
  static inline float tooSlow = 2;
  static inline int tooSlowFor = 0;
};

}  // namespace engine
