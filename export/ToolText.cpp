#include "export/ToolText.h"

#include <QCoreApplication>

std::string ToolText(const char* context, const char* text, const std::string& argument, const std::string& second)
{
    const std::string told = QCoreApplication::translate(context, text).toStdString();
    // Each marker is put in once, where the translation has it; an argument that itself
    // holds "%2" is left as it is.
    std::string filled;
    for (std::size_t at = 0; at < told.size(); ++at) {
        if (told[at] == '%' && at + 1 < told.size() && (told[at + 1] == '1' || told[at + 1] == '2')) {
            filled += told[at + 1] == '1' ? argument : second;
            ++at;
        } else {
            filled += told[at];
        }
    }
    return filled;
}
