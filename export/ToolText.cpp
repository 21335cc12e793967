#include "export/ToolText.h"

#include <QCoreApplication>

std::string ToolText(const char* context, const char* text, const std::string& argument)
{
    std::string told = QCoreApplication::translate(context, text).toStdString();
    const std::size_t at = told.find("%1");
    if (at != std::string::npos)
        told.replace(at, 2, argument);
    return told;
}
