#pragma once
// Process-wide, thread-safe log with an ordinary and an error level.
// Lines go to stderr unless a capture is listening (tests read captured lines).
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace fl {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // While any sink is attached, lines go to the sinks instead of stderr.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Silences stderr echo (e.g. benchmarks), sinks still receive lines.
    static void SetEcho(bool echo);
};

// Captures every log line for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> errors() const;
    bool contains(const std::string& fragment) const;
    int countContaining(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace fl
