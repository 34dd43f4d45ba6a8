// Hands log lines from other threads to the main one, feeds the platform's errors to the logger and paces the report.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/interval_timer.h"
#include "core/singleton.h"
#include "platform/log_sink.h"

namespace wren {

enum class LOG_TYPE { LOG, LOG_ERR };

struct log_info {
    LOG_TYPE type;
    std::string msg;
};

class LoggerHelper : public MonoSingleton<LoggerHelper> {
public:
    static constexpr const char* Name = "LoggerHelper";
    using MonoSingleton::MonoSingleton;
    ~LoggerHelper() override;

    void Init() override;
    void Dispose() override;
    void onFrame(float delta) override;

    static void LogHandler(const std::string& condition, const std::string& stackTrace, LogLevel type);
    static void CheckReport();
    // May be called from any thread.
    void LogToMainThread(LOG_TYPE type, std::string msg);

private:
    std::mutex backListLock;
    std::vector<log_info> backList;
    std::vector<log_info> frontList;
    IntervalTimer reportTimer;
};

}  // namespace wren
