#include "platform/ui/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/log/log.h"

namespace velmora::ui::qt {

bool use_lithuanian_qt_texts() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // One catalogue per application, owned by it.
    static const char* const kLoaded = "velmora_lithuanian_qt_texts";
    if (app->property(kLoaded).isValid()) return app->property(kLoaded).toBool();
    // Qt's words that come from its locale rather than its catalogue (the
    // types of files the file dialog names) too.
    QLocale::setDefault(QLocale(QLocale::Lithuanian, QLocale::Lithuania));
    auto* lt = new QTranslator(app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool loaded = lt->load(QStringLiteral("qt_lt"), folder) && QCoreApplication::installTranslator(lt);
    if (!loaded) {
        delete lt;
        log::warning("Qt's Lithuanian texts are not installed in " + folder.toStdString());
    }
    app->setProperty(kLoaded, loaded);
    return loaded;
}

}  // namespace velmora::ui::qt
