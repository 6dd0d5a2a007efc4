/*
 * Hands each line to the attached sinks in the order they were attached, or to stderr when there
 * are none and echo is on. One mutex guards the sink table, the id counter and the echo flag. It
 * stays locked while the sinks run, so a sink must not log or change the sinks itself. A capture
 * is one such sink and keeps its copies under a second mutex of its own.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace fl {
namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    LogLine line{level, text};
    for (auto& [id, sink] : s.sinks) sink(line);
    if (s.sinks.empty() && s.echo) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "[error] " : "", text.c_str());
    }
}

int Log::AddSink(Sink sink) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Ids count up from 1 and a removed one is not handed out again, so a late RemoveSink cannot
    // hit a newer sink.
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetEcho(bool echo) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](const LogLine& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

// RemoveSink takes the lock Write holds while calling sinks, so once it returns no thread is still
// inside this capture's sink.
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(const std::string& fragment) const { return countContaining(fragment) > 0; }

int LogCapture::countContaining(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace fl
