/*
 * Joins the waiting errors into one text on a fifth check and hands it to the web client.
 */
#include "util/error_report.h"

namespace wren {

void ErrorReport::check() {
    if (++counter % 5 != 0 || !m_canTakeError) return;
    if (counter > 1000) counter = 0;
    if (m_errorList.empty()) return;

    std::string text;
    for (const std::string& error : m_errorList) text += error + " | \n";
    m_errorList.clear();
    counter = 0;
    if (!m_webClient) return;

    // Set before the call, so that a client that calls back at once can release it again.
    m_canTakeError = false;
    m_webClient(text, [this] { m_canTakeError = true; });
}

}  // namespace wren
