#include "drivers/LevelAutoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <utility>

#include "gameplay/GameStateHandler.h"
#include "core/ICollision.h"
#include "gameplay/Level.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "gameplay/UnitCollisionHandler.h"
#include "level_file/PieceFootprints.h"
#include "level_file/TrafficLoop.h"
#include "level_content/Guide.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "drivers/HintFinger.h"
#include "scenes/LevelLoader.h"
#include "drivers/LevelReadAhead.h"
#include "scenes/LevelStage.h"
#include "drivers/SimulationReport.h"

namespace woffin {

namespace {


// Sits on a character beside its collision handler and notes what it ran into, for the report.
class CollisionWitness : public Component {
 public:
  explicit CollisionWitness(std::string& out) : out_(out) {}
  void OnTriggerEnter(Collider& other) override {
    ICollision* thing = other.gameObject().GetComponent<ICollision>();
    if (thing == nullptr || !thing->IsObstacle() || !out_.empty()) return;
    out_ = name() + " ran into " + other.gameObject().name() + " at " + DescribePoint(transform().position());
  }

 private:
  std::string& out_;
};

class LevelRun {
 public:
  LevelRun(const LevelFile& file, const AutoplaySettings& settings) : settings_(settings) {
    host_.engine().SetScreenSize(1080, 1920);
    stage_ = BuildLevelStage();
    GameObject& levelObject = file.MakeTemplate().Instantiate();
    level_ = levelObject.GetComponent<Level>();
    AttachLevel(stage_, *level_);
    HintFinger(host_, stage_, settings_.fingerSpeed).AimWithCamera();
    level_->LevelComplete += Delegate<>::Keyed(this, [this] { won_ = true; });
    level_->LevelFail += Delegate<>::Keyed(this, [this] { lost_ = true; });
    for (const Ref<Unit>& unit : *level_->Units()) unit->gameObject().AddComponent<CollisionWitness>(collision_);
    host_.StepFrames(2);
  }

  // The hint paths of the level, one per guide, in the level's order.
  std::vector<std::vector<Vector3>> HintPaths() const {
    std::vector<std::vector<Vector3>> paths;
    for (const Ref<HintGuide>& guide : level_->Guides()) paths.push_back(guide->PathPositions());
    return paths;
  }

  double TrafficLoop() const { return level_->TrafficLoopSeconds(); }

  // Draws the paths one after the other, each let go as `release` says, then steps frames until
  // an outcome.
  LevelPlayOutcome Play(const std::vector<std::vector<Vector3>>& paths, const LineRelease& release = {}) {
    LevelPlayOutcome outcome;
    if (paths.empty()) return Lost("the level has no hint path");
    for (std::size_t i = 0; i < paths.size(); ++i) {
      HintFinger::HoldBeforeLifting hold;
      if (release.lastAtMoment && i + 1 == paths.size()) {
        hold = [this, moment = *release.lastAtMoment]() -> std::optional<double> {
          return PhaseInLoop(moment - level_->TimeAlive(), level_->TrafficLoopSeconds());
        };
      } else if (release.asHintHands && i < level_->Guides().size()) {
        hold = HintFinger::AsItsHand(level_->Guides()[i]);
      }
      std::string problem = HintFinger(host_, stage_, settings_.fingerSpeed).Draw(paths[i], hold);
      if (!problem.empty()) return Lost(problem);
      if (lost_) break;
    }
    for (const Ref<Unit>& unit : *level_->Units())
      if (!unit->PathAlreadyExist())
        return Lost("no hint path leads " + unit->name() + " at " + DescribePoint(unit->transform().position()) + " home");

    const int frames = static_cast<int>(std::ceil(settings_.timeout / HeadlessHost::kFrame));
    for (int i = 0; i < frames && !won_ && !lost_; ++i) {
      host_.Step();
      if (!lost_ && settings_.measureGaps) MeasureGaps();
    }
    outcome.nearestHazard = nearestHazard_;
    outcome.nearestHazardName = nearestHazardName_;
    outcome.nearestDog = nearestDog_;
    if (lost_) {
      LevelPlayOutcome lost = Lost("collision: " + (collision_.empty() ? std::string("a character collided") : collision_));
      lost.nearestHazard = 0;
      return lost;
    }
    if (!won_) return Lost("no outcome " + std::to_string(static_cast<int>(settings_.timeout)) + " s after the last line");
    outcome.won = true;
    outcome.detail = "won";
    outcome.gameSeconds = GameSeconds();
    return outcome;
  }

  // Gaps between each walking dog's contact box and every obstacle box, and the other walking
  // dogs, on the lawn (depth is left out: every body spans the same depths).
  void MeasureGaps() {
    std::vector<const BoxCollider*> walking;
    for (const Ref<Unit>& unit : *level_->Units()) {
      const auto* handler = unit->gameObject().GetComponent<UnitCollisionHandler>();
      const BoxCollider* contact = handler ? handler->ContactCollider() : nullptr;
      if (contact == nullptr || !contact->isActiveAndEnabled()) continue;
      const ToiletEditor* home = unit->CurrentToilet();
      if (home != nullptr && Flat(unit->transform().position()) == Flat(home->transform().position())) continue;
      walking.push_back(contact);
    }
    if (walking.empty()) return;
    // The obstacle candidates are gathered when a component was added since the last gather
    // (a walk over every component of the level is the costly part of this measure); whether
    // each is an obstacle now (a gate opens, a trap is sprung) is asked every frame.
    if (candidatesAt_ != host_.engine().componentsAttached()) GatherObstacleCandidates();
    std::vector<const BoxCollider*> obstacles;
    std::vector<FootprintBox> obstacleFootprints;
    for (const ObstacleCandidate& candidate : candidates_) {
      const BoxCollider* box = candidate.box.get();
      if (box == nullptr || box->isTrigger() || !box->isActiveAndEnabled() || !candidate.thing->IsObstacle()) continue;
      obstacles.push_back(box);
      obstacleFootprints.push_back(Footprint(*box));
    }
    for (std::size_t i = 0; i < walking.size(); ++i) {
      const FootprintBox dog = Footprint(*walking[i]);
      for (std::size_t j = i + 1; j < walking.size(); ++j)
        nearestDog_ = std::min(nearestDog_, Separation(dog, Footprint(*walking[j])));
      for (std::size_t k = 0; k < obstacles.size(); ++k) {
        const float gap = Separation(dog, obstacleFootprints[k]);
        if (gap < nearestHazard_) {
          nearestHazard_ = gap;
          nearestHazardName_ = obstacles[k]->gameObject().name();
        }
      }
    }
  }

  static Vector2 Flat(const Vector3& p) { return {p.x, p.y}; }

  // Every box of the level on a thing that can be an obstacle, other than the dogs.
  void GatherObstacleCandidates() {
    candidates_.clear();
    for (BoxCollider* box : level_->gameObject().GetComponentsInChildren<BoxCollider>(true)) {
      ICollision* thing = box->gameObject().GetComponent<ICollision>();
      if (thing == nullptr || box->gameObject().GetComponent<Unit>() != nullptr) continue;
      candidates_.push_back({Ref<BoxCollider>(box), thing});
    }
    candidatesAt_ = host_.engine().componentsAttached();
  }

  // A collider's box as it lies on the lawn.
  static FootprintBox Footprint(const BoxCollider& box) {
    const OrientedBox world = box.WorldBox();
    const float rotation = std::atan2(world.axis[0].y, world.axis[0].x) * 180 / std::numbers::pi_v<float>;
    return {{world.centre.x, world.centre.y}, {world.half.x, world.half.y}, rotation};
  }

 private:
  LevelPlayOutcome Lost(std::string why) {
    LevelPlayOutcome o;
    o.detail = std::move(why);
    o.gameSeconds = GameSeconds();
    return o;
  }
  // The engine's clock after the frame just stepped.
  double GameSeconds() { return host_.engine().time().time + host_.engine().time().deltaTime; }

  AutoplaySettings settings_;
  HeadlessHost host_;
  LevelStage stage_;
  Level* level_ = nullptr;
  std::string collision_;
  // A box that may stand in a dog's way, and the thing it belongs to (on the same object, so
  // alive while the box is).
  struct ObstacleCandidate {
    Ref<BoxCollider> box;
    ICollision* thing = nullptr;
  };
  std::vector<ObstacleCandidate> candidates_;
  std::uint64_t candidatesAt_ = 0;
  float nearestHazard_ = std::numeric_limits<float>::infinity();
  std::string nearestHazardName_;
  float nearestDog_ = std::numeric_limits<float>::infinity();
  bool won_ = false;
  bool lost_ = false;
};

}  // namespace

namespace {

// Plays a level already read from `file` by its hint paths; a file that could not be read is
// reported lost with every problem found in it.
LevelPlayOutcome PlayLoadedLevelByHints(const std::string& file, const LevelLoadResult& loaded,
                                        const AutoplaySettings& settings) {
  LevelPlayOutcome outcome;
  if (!loaded) {
    outcome.file = file;
    outcome.detail = "malformed: ";
    for (std::size_t i = 0; i < loaded.problems.size(); ++i) outcome.detail += (i ? "; " : "") + loaded.problems[i];
    return outcome;
  }
  LevelRun run(*loaded.level, settings);
  outcome = run.Play(run.HintPaths(), LineRelease{.asHintHands = true, .lastAtMoment = std::nullopt});
  outcome.file = file;
  return outcome;
}

}  // namespace

LevelPlayOutcome PlayLevelByHints(const std::string& file, const AutoplaySettings& settings) {
  return PlayLoadedLevelByHints(file, LoadLevelFile(file), settings);
}

LevelPlayOutcome PlayLevelByStraightLines(const std::string& file, const AutoplaySettings& settings) {
  LevelPlayOutcome outcome;
  outcome.file = file;
  LevelLoadResult loaded = LoadLevelFile(file);
  if (!loaded) {
    outcome.detail = "malformed";
    return outcome;
  }
  std::vector<std::vector<Vector3>> hints = LevelRun(*loaded.level, settings).HintPaths();
  std::vector<std::size_t> homes(hints.size());
  for (std::size_t i = 0; i < homes.size(); ++i) homes[i] = i;
  for (const auto& hint : hints)
    if (hint.size() < 2) {
      outcome.detail = "a hint path has fewer than 2 points";
      return outcome;
    }
  // Every way of sending the dogs to the hints' homes, each dog drawn straight to its home.
  do {
    std::vector<std::vector<Vector3>> straight;
    for (std::size_t i = 0; i < hints.size(); ++i) straight.push_back({hints[i].front(), hints[homes[i]].back()});
    LevelRun run(*loaded.level, settings);
    if (run.Play(straight).won) {
      outcome.won = true;
      outcome.detail = "won by straight lines from each dog to a home";
      return outcome;
    }
  } while (std::next_permutation(homes.begin(), homes.end()));
  outcome.detail = "not won by straight lines";
  return outcome;
}

TimingWindow MeasureTimingWindow(const std::string& file, float margin, const AutoplaySettings& settings) {
  TimingWindow window;
  LevelLoadResult loaded = LoadLevelFile(file);
  if (!loaded) return window;
  const std::vector<std::vector<Vector3>> hints = LevelRun(*loaded.level, settings).HintPaths();
  window.loop = TrafficLoop(loaded.level->document);
  const auto steps = static_cast<int>(std::lround(window.loop / kTrafficStep));
  for (int k = 0; k < steps; ++k) {
    LevelRun run(*loaded.level, settings);
    const LevelPlayOutcome outcome = run.Play(hints, LineRelease{.asHintHands = false, .lastAtMoment = k * kTrafficStep});
    window.wins.push_back(outcome.won && outcome.nearestHazard >= margin);
  }
  return window;
}

namespace {

// The lines with one bend for the way from `from` to `to`: a bend beside each piece whose body
// lies near the straight way, on either side of it, far enough out for the dog to pass.
std::vector<std::vector<Vector3>> OneBendLines(const LevelDocument& level, Vector3 from, Vector3 to) {
  std::vector<std::vector<Vector3>> lines;
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  if (length <= 0) return lines;
  const Vector2 along{dx / length, dy / length};
  const Vector2 across{-along.y, along.x};
  for (const LevelPiece& piece : level.pieces) {
    if (std::holds_alternative<UnitPiece>(piece) || std::holds_alternative<ToiletPiece>(piece) ||
        std::holds_alternative<CoinBlockPiece>(piece))
      continue;
    for (const FootprintBox& box : FootprintOf(piece).body) {
      const Vector2 lo = box.Min(), hi = box.Max();
      const Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
      const float t = (centre.x - from.x) * along.x + (centre.y - from.y) * along.y;
      if (t <= 0 || t >= length) continue;
      const float off = (centre.x - from.x) * across.x + (centre.y - from.y) * across.y;
      const float reach = std::hypot(hi.x - lo.x, hi.y - lo.y) / 2 + 0.9f;  // the half diagonal and a dog
      if (std::abs(off) > reach) continue;  // clear of the straight way already
      for (const float side : {-1.0f, 1.0f}) {
        const float aside = off + side * reach;
        const Vector3 bend{from.x + along.x * t + across.x * aside, from.y + along.y * t + across.y * aside, from.z};
        if (std::abs(bend.x) > 4.9f || bend.y < -7.8f || bend.y > 6.4f) continue;
        lines.push_back({from, bend, to});
      }
    }
  }
  return lines;
}

}  // namespace

SimpleStrategies CountSimpleWins(const std::string& file, const AutoplaySettings& settings) {
  SimpleStrategies count;
  LevelLoadResult loaded = LoadLevelFile(file);
  if (!loaded) return count;
  AutoplaySettings quick = settings;
  quick.measureGaps = false;
  const std::vector<std::vector<Vector3>> hints = LevelRun(*loaded.level, quick).HintPaths();
  const double loop = TrafficLoop(loaded.level->document);
  for (std::size_t dog = 0; dog < hints.size(); ++dog) {
    if (hints[dog].size() < 2) continue;
    std::vector<std::vector<Vector3>> lines{{hints[dog].front(), hints[dog].back()}};
    for (auto& line : OneBendLines(loaded.level->document, hints[dog].front(), hints[dog].back())) lines.push_back(line);
    for (const std::vector<Vector3>& line : lines) {
      std::vector<std::vector<Vector3>> paths = hints;
      paths[dog] = line;
      // This dog's line drawn last, so its release is the one that starts the walk.
      std::rotate(paths.begin() + static_cast<long>(dog), paths.begin() + static_cast<long>(dog) + 1, paths.end());
      ++count.tried;
      if (LevelRun(*loaded.level, quick).Play(paths).won) {
        ++count.won;
        continue;
      }
      if (loop <= 0) continue;
      ++count.tried;
      for (double moment = 0; moment < loop; moment += kSimpleWaitStep)
        if (LevelRun(*loaded.level, quick).Play(paths, LineRelease{.asHintHands = false, .lastAtMoment = moment}).won) {
          ++count.won;
          break;
        }
    }
  }
  return count;
}

double TimingWindow::Share() const {
  if (wins.empty()) return 1;
  return static_cast<double>(std::count(wins.begin(), wins.end(), true)) / static_cast<double>(wins.size());
}

namespace {

// Winning steps from `at` onwards (forward) or before it (backward) until the first loss; the
// window holds a loss somewhere.
std::size_t RunFrom(const std::vector<bool>& wins, std::size_t at, bool forward) {
  const std::size_t n = wins.size();
  std::size_t k = 0;
  while (k < n && wins[forward ? (at + k) % n : (at + n - k % n) % n]) ++k;
  return k;
}

}  // namespace

std::optional<std::size_t> TimingWindow::StepOf(double moment) const {
  if (wins.empty()) return std::nullopt;
  return static_cast<std::size_t>(std::lround(PhaseInLoop(moment, loop) / kTrafficStep)) % wins.size();
}

double TimingWindow::StretchAround(double moment) const {
  const std::optional<std::size_t> at = StepOf(moment);
  if (!at || !wins[*at]) return 0;
  if (Share() == 1) return loop;
  return static_cast<double>(RunFrom(wins, *at, true) + RunFrom(wins, *at, false) - 1) * kTrafficStep;
}

double TimingWindow::EdgeDistance(double moment) const {
  const std::optional<std::size_t> at = StepOf(moment);
  if (!at || !wins[*at]) return 0;
  if (Share() == 1) return loop;
  return static_cast<double>(std::min(RunFrom(wins, *at, true), RunFrom(wins, *at, false))) * kTrafficStep;
}

std::optional<double> TimingWindow::MiddleOfLongest() const {
  const std::size_t n = wins.size();
  const auto loss = std::find(wins.begin(), wins.end(), false);
  if (n == 0) return std::nullopt;
  if (loss == wins.end()) return 0.0;
  const auto from = static_cast<std::size_t>(loss - wins.begin());
  std::size_t bestStart = 0, bestLength = 0, start = 0, length = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = (from + k) % n;
    if (!wins[i]) {
      length = 0;
      continue;
    }
    if (length++ == 0) start = i;
    if (length > bestLength) bestStart = start, bestLength = length;
  }
  if (bestLength == 0) return std::nullopt;
  return PhaseInLoop((static_cast<double>(bestStart) + static_cast<double>(bestLength - 1) / 2) * kTrafficStep, loop);
}

int AutoplayLevels(const std::vector<std::string>& files, std::ostream& out, const AutoplaySettings& settings) {
  const SimulationStopwatch stopwatch =
      settings.startedAt ? SimulationStopwatch(*settings.startedAt) : SimulationStopwatch();
  double gameSeconds = 0;
  int won = 0;
  int lost = 0;
  LevelReadAhead reader(files);  // the next files are read while a level plays
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    const int number = static_cast<int>(i) + 1;
    // A file that cannot be read is never played: its caller hears of neither start nor end.
    const LevelLoadResult loaded = reader.Take(i);
    const bool playable = static_cast<bool>(loaded);
    if (playable && settings.levelStarting) settings.levelStarting(number);
    const LevelPlayOutcome outcome = PlayLoadedLevelByHints(file, loaded, settings);
    if (playable && settings.levelEnded) settings.levelEnded(number, outcome);
    gameSeconds += outcome.gameSeconds;
    if (outcome.won) {
      ++won;
      out << file << ": won\n";
    } else {
      ++lost;
      out << file << ": lost: " << outcome.detail << "\n";
    }
  }
  out << SimulatedTimeLine(gameSeconds, stopwatch.wallSeconds()) << "\n";
  out << won << " won, " << lost << " lost" << std::endl;
  return lost;
}

}  // namespace woffin
