/*
 * Routes composed lines: errors to the sink's error output, others to the sink with the device
 * time, and lines from other threads to the LoggerHelper, which writes them from its next frame.
 */
#include "util/logger.h"

#include "platform/log_sink.h"
#include "platform/machine.h"
#include "util/error_report.h"
#include "util/logger_helper.h"

namespace wren {

void Logger::write(bool isError, const std::string& text) {
    if (isError)
        LogSink::error(text);
    else
        LogSink::stamped(engine().machine().clock().now(), text);
}

void Logger::handOver(bool isError, std::string text) {
    LoggerHelper::Instance().LogToMainThread(isError ? LOG_TYPE::LOG_ERR : LOG_TYPE::LOG, std::move(text));
}

void Logger::CheckReportError() {
    ErrorReport::Instance().check();
}

}  // namespace wren
