#pragma once
// Scenes registered by name and built by code. Loads take effect at the end of the frame;
// a background load builds the new scene and holds its activation until allowed.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fl {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// A pending background load.
class AsyncOperation {
public:
    AsyncOperation();
    ~AsyncOperation();
    // While false the loaded scene waits; once true it replaces the current one.
    bool allowSceneActivation = true;
    bool isDone() const { return done_; }
    // 0..0.9 while loading, 0.9 when built and held, 1 when active.
    float progress() const { return progress_; }

private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<Scene> built_;
    bool done_ = false;
    float progress_ = 0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool has(const std::string& name) const { return builders_.count(name) > 0; }

    // Replaces the active scene at the end of this frame. An unknown name logs an error.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    void ReloadActive();

    Scene* active() const { return active_.get(); }

    // --- engine side: applies pending loads (end of frame) ---
    void applyPending();

private:
    std::unique_ptr<Scene> build(const std::string& name);
    void activate(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> async_;
};

}  // namespace fl
