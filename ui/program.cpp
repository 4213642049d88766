#include "ui/program.h"

#include "ui/language.h"
#include "ui/navigator.h"
#include "ui/preferences.h"

void startProgram(const QString& languageOption)
{
    // The program's own pictures live in the game library, which is linked
    // statically: register them by name, or the linker drops them.
    Q_INIT_RESOURCE(assets);
    ui::preferences().load();
    const QString kept = ui::preferences().settings().language;
    if (languageOption.isEmpty() && !kept.isEmpty())
        ui::installLanguage(kept);
    else if (ui::installedLanguage().isEmpty())
        ui::installLanguage(QStringLiteral("sv"));  // the source texts, remembered as they are shown
    ui::navigator().start();
}

rules::Game& ui::currentGame() { return navigator().game(); }

void ui::offerCode(const QString& code) { navigator().offerCode(code); }
