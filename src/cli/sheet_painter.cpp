// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet_painter.h"
#include "cli/console_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvex::cli {
namespace {

const SheetPainterEntry* g_painter = nullptr;

// The folder of the running tool, found without an application object (the
// kind of application depends on the painter).
QString tool_folder()
{
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#else
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
#endif
}

#ifdef _WIN32
const QString kModuleSuffix = QStringLiteral(".dll");
#else
const QString kModuleSuffix = QStringLiteral(".so");
#endif

// The installed place first, then beside the tool as in the build tree.
QStringList painter_folders()
{
    const QDir folder(tool_folder());
    return {QDir::cleanPath(folder.filePath(QStringLiteral(TARVEX_SHEET_PAINTER_FROM_BIN))), folder.path()};
}

// The painter's entry in the module at path; nothing (with *error) when the
// module cannot be loaded or comes from another build.
const SheetPainterEntry* entry_of_module(const QString& path, QString* error)
{
    QLibrary module(path);
    const auto entry_function = reinterpret_cast<SheetPainterEntryFunction>(module.resolve(kSheetPainterEntryName));
    if (!entry_function) {
        *error = Tool::tr("The sheet painter %1 could not be loaded: %2.")
                     .arg(QDir::toNativeSeparators(path), module.errorString());
        return nullptr;
    }
    const SheetPainterEntry* entry = entry_function();
    if (std::strcmp(entry->build_version, TARVEX_VERSION) != 0) {
        *error = Tool::tr("The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.")
                     .arg(QDir::toNativeSeparators(path), QString::fromLatin1(entry->build_version),
                          QStringLiteral(TARVEX_VERSION));
        module.unload();
        return nullptr;
    }
    return entry;  // the module stays loaded for the life of the process
}

}  // namespace

const SheetPainterEntry* load_sheet_painter(QString* error)
{
    if (g_painter)
        return g_painter;
    const QString file_name = QString::fromLatin1(kSheetPainterModuleName) + kModuleSuffix;
    const QStringList folders = painter_folders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file_name);
        if (QFileInfo::exists(path))
            return g_painter = entry_of_module(path, error);
    }
    *error = Tool::tr("The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.")
                 .arg(file_name, QDir::toNativeSeparators(folders[0]), QDir::toNativeSeparators(folders[1]));
    return nullptr;
}

const SheetPainterEntry* loaded_sheet_painter()
{
    return g_painter;
}

}  // namespace tarvex::cli
