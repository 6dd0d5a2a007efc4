#pragma once
// A script: game code attached to a scene object and called by the engine.
//
// Steps, in the order the engine calls them over a script's life:
//   Awake (creation, once) -> OnEnable -> Start (first frame, once) -> Update / LateUpdate /
//   OnRepaint every frame -> OnDisable -> OnDestroy.
// At a scene load every active script gets Awake and OnEnable before any script gets Start.
// A script on an inactive object gets no steps and no contacts; a disabled script gets no
// steps but still receives contacts.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace fl {

class Collider2D;
struct Collision2D;
struct Time;
class Input;
class Random;
struct Screen;

class Script : public Component {
public:
    ~Script() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Interface repaint, after the frame's updates and before drawing.
    virtual void OnRepaint() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Routines run while this script's object is active; they stop when it is deactivated
    // or destroyed. Starting one on an inactive object logs an error and starts nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle) { handle.stop(); }
    void StopAllCoroutines();
    // Calls action after `seconds` of game time, as a routine of this script.
    RoutineHandle Invoke(std::function<void()> action, float seconds);

    // The script's class name, for log lines.
    std::string typeName() const;

protected:
    const Time& time() const;
    Time& mutableTime() const;
    Input& input() const;
    Random& random() const;
    Screen screen() const;

private:
    friend class Scene;
    void enabledChanged() override;

    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
};

}  // namespace fl
