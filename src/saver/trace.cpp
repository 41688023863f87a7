/*
 * Turns the trace header, the scene state and a tick into JSON text, one line each. An Object
 * writes its opening brace when built and its closing brace when destroyed, and values are
 * appended to the string right after their keys, so the nesting of the C++ blocks is the nesting
 * of the JSON. TickLine embeds the text of StateJson and the events, which must be valid JSON
 * already. The returned lines carry no line break.
 */
#include "saver/trace.h"

#include <cstdio>

namespace lw {
namespace {

// Holds a reference to the caller's string, which must outlive it. While a nested Object is open,
// nothing may be added through the outer one, or the keys would mix.
class Object {
public:
  explicit Object(std::string& out) : out_(out) { out_ += '{'; }
  ~Object() { out_ += '}'; }
  // A copy would append a second closing brace.
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Returns the output so that the caller appends exactly one value before the next key. The name
  // is copied without escaping.
  std::string& Key(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
    return out_;
  }
  void Int(const char* name, int64_t v) { Key(name) += std::to_string(v); }
  // Round-trips a single.
  void Single(const char* name, float v) { Key(name) += Format("%.9g", static_cast<double>(v)); }
  // 17 significant digits bring a double back exactly, as 9 do a float.
  void Double(const char* name, double v) { Key(name) += Format("%.17g", v); }

private:
  static std::string Format(const char* fmt, double v) {
    // The longest finite %.17g result has 24 characters, such as -2.2250738585072014e-308, plus
    // the terminator.
    char buf[40];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
  }
  std::string& out_;
  bool first_ = true;
};

// Adds to an object that is already open, so StateJson can put the two sheets after these keys.
void State(Object& o, const SceneState& s) {
  o.Int("flagX", s.flagX);
  o.Int("flagY", s.flagY);
  o.Int("cupX", s.cupX);
  o.Int("cupY", s.cupY);
  o.Int("golferX", s.golferX);
  o.Int("golferY", s.golferY);
  o.Int("golferFrame", s.golferFrame);
  o.Int("golferLoopFirst", s.golferLoopFirst);
  o.Int("golferLoopEnd", s.golferLoopEnd);
  o.Int("golferAction", s.golferAction);
  o.Int("walkTargetX", s.walkTargetX);
  o.Int("walkTargetY", s.walkTargetY);
  o.Int("walkDirection", s.walkDirection);
  o.Int("walkSpeed", s.walkSpeed);
  o.Int("bagX", s.bagX);
  o.Int("bagY", s.bagY);
  o.Int("stuffX", s.stuffX);
  o.Int("stuffY", s.stuffY);
  o.Int("stuffFrame", s.stuffFrame);
  o.Int("nessieX", s.nessieX);
  o.Int("nessieY", s.nessieY);
  o.Int("nessieFrame", s.nessieFrame);
  o.Int("gatorX", s.gatorX);
  o.Int("gatorY", s.gatorY);
  o.Int("gatorFrame", s.gatorFrame);
  o.Int("gatorState", s.gatorState);
  o.Int("periscopeX", s.periscopeX);
  o.Int("periscopeY", s.periscopeY);
  o.Int("periscopeFrame", s.periscopeFrame);
  o.Int("periscopeActive", s.periscopeActive);
  o.Int("sandX", s.sandX);
  o.Int("sandY", s.sandY);
  o.Int("sandFrame", s.sandFrame);
  o.Int("divotX", s.divotX);
  o.Int("divotY", s.divotY);
  o.Int("divotFrame", s.divotFrame);
  o.Int("shatterX", s.shatterX);
  o.Int("shatterY", s.shatterY);
  o.Int("sballX", s.sballX);
  o.Int("sballY", s.sballY);
  o.Int("sballFrame", s.sballFrame);
  o.Int("sballVisible", s.sballVisible);
  o.Single("ballX", s.ballX);
  o.Single("ballY", s.ballY);
  o.Double("shotAngle", s.shotAngle);
  o.Double("shotAngleError", s.shotAngleError);
  o.Int("ballNearCup", s.ballNearCup);
  o.Single("ballVelX", s.ballVelX);
  o.Single("ballVelY", s.ballVelY);
  o.Single("ballSpeed", s.ballSpeed);
  o.Single("ballLift", s.ballLift);
  o.Single("ballBounce", s.ballBounce);
  o.Int("ballErratic", s.ballErratic);
  o.Int("flagMoving", s.flagMoving);
  o.Int("flagStepX", s.flagStepX);
  o.Int("flagStepY", s.flagStepY);
  o.Int("ballFrame", s.ballFrame);
  o.Int("ballGroundColor", s.ballGroundColor);
  o.Int("shotIsDrive", s.shotIsDrive);
  o.Int("gopherX", s.gopherX);
  o.Int("gopherY", s.gopherY);
  o.Int("gopherFrame", s.gopherFrame);
  o.Int("gopherState", s.gopherState);
  o.Int("gopherTimer", s.gopherTimer);
  o.Int("catchX", s.catchX);
  o.Int("catchY", s.catchY);
  o.Int("catchFrame", s.catchFrame);
  o.Int("catchState", s.catchState);
  o.Int("findX", s.findX);
  o.Int("findY", s.findY);
  o.Int("findFrame", s.findFrame);
  o.Int("findKind", s.findKind);
  o.Int("findState", s.findState);
  o.Int("findFrameHeight", s.findFrameHeight);
  o.Int("sandVisible", s.sandVisible);
  o.Int("golferCountdown", s.golferCountdown);
  o.Int("fishState", s.fishState);
  o.Int("sceneActive", s.sceneActive);
}

// Each command becomes [name,x,y,frame,height]; a whole-sprite draw ends in -1,0. A null list and
// an empty one both give [].
void Draw(std::string& out, const DrawList* list) {
  out += '[';
  if (list) {
    bool first = true;
    for (const DrawCmd& c : *list) {
      if (!first) out += ',';
      first = false;
      out += "[\"";
      out += SpriteName(c.sprite);
      out += "\",";
      out += std::to_string(c.x) + ',' + std::to_string(c.y) + ',' + std::to_string(c.frame) + ',' +
             std::to_string(c.frameHeight) + ']';
    }
  }
  out += ']';
}

// A JSON string, quotes included.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // below; as unsigned they are copied unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace

std::string ErrorEvent(std::string_view text) { return "{\"error\":" + Quoted(text) + "}"; }

std::string StateJson(const SceneState& s, int16_t golferSheet, int16_t findSheet) {
  std::string out;
  {
    // The block ends before the return, because the destructor's closing brace must be in the
    // string by then.
    Object o(out);
    State(o, s);
    o.Int("golferSheet", golferSheet);
    o.Int("findSheet", findSheet);
  }
  return out;
}

std::string HeaderLine(const HeaderInfo& h) {
  std::string out;
  {
    Object o(out);
    o.Key("type") += "\"header\"";
    o.Int("seed", h.seed);
    o.Int("sound", h.sound);
    o.Int("changeMinutes", h.changeMinutes);
    o.Int("tip", h.tip);
    std::string& cues = o.Key("cueTicks");
    {
      // Writes into the same string with its own comma state, and its block closes the brace
      // before "rng" follows. No cues give {}.
      Object c(cues);
      for (const auto& [name, ticks] : h.cueTicks) c.Int(name.c_str(), ticks);
    }
    o.Int("rng", h.rng);
  }
  return out;
}

// The events and state pointers must be set; draw may be null.
std::string TickLine(const TickInfo& t) {
  std::string out;
  {
    Object o(out);
    o.Key("type") += "\"tick\"";
    o.Int("n", t.n);
    std::string& events = o.Key("events");
    events += '[';
    for (std::size_t i = 0; i < t.events->size(); ++i) {
      if (i) events += ',';
      // Inserted as it is: quoting it here would turn the event object into a string.
      events += (*t.events)[i];
    }
    events += ']';
    o.Key("state") += StateJson(*t.state, t.golferSheet, t.findSheet);
    Draw(o.Key("draw"), t.draw);
    o.Int("rng", t.rng);
  }
  return out;
}

}  // namespace lw
