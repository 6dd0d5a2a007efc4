/*
 * Keeps one active scene and changes it in applyPending. LoadScene only notes a name and
 * LoadSceneAsync only stores an operation; applyPending later builds the scene, tears down the old
 * one and sets the new one live. Both loads refuse an unregistered name, so build() can look up
 * its builder with at().
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace fl {

AsyncOperation::AsyncOperation() = default;
AsyncOperation::~AsyncOperation() = default;

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
    // Callers may still share the operation, so its held scene, which refers to the engine, is
    // released here.
    if (async_) async_->built_.reset();
    active_.reset();
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!has(name)) {
        Log::Error("scene '" + name + "' is not registered");
        return;
    }
    pendingName_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = name;
    if (!has(name)) {
        Log::Error("scene '" + name + "' is not registered");
        return op;
    }
    async_ = op;
    return op;
}

void SceneManager::ReloadActive() {
    if (active_) LoadScene(active_->name());
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(engine_, name);
    scene->beginBuild();
    Guarded("building scene '" + name + "'", [&] { builders_.at(name)(*scene); });
    scene->endBuild();
    return scene;
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    if (active_) {
        active_->teardown();
        active_.reset();
    }
    active_ = std::move(scene);
    active_->goLive();
}

void SceneManager::applyPending() {
    if (!pendingName_.empty()) {
        // Emptied before building, so a LoadScene call made by the new scene's code stays pending
        // for the next pass.
        std::string name;
        name.swap(pendingName_);
        // A plain load wins over a background one still waiting.
        if (async_) {
            async_->built_.reset();
            async_.reset();
        }
        activate(build(name));
        return;
    }
    if (async_) {
        if (!async_->built_) {
            async_->built_ = build(async_->name_);
            async_->progress_ = 0.9f;
        }
        if (async_->allowSceneActivation) {
            // The local copy keeps the operation alive, and clearing async_ before activation
            // preserves a background load requested while the new scene goes live.
            auto op = async_;
            async_.reset();
            activate(std::move(op->built_));
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
}

}  // namespace fl
