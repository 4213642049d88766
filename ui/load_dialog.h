#pragma once
// The load dialog: lists the saved games of the saved-game folder and loads
// the one the player picks into the game.

#include "player_files/checked_folder.h"
#include "ui/kit/controls.h"

namespace rules {
class Game;
}

namespace ui {

class LoadDialog : public Form {
    Q_OBJECT
public:
    explicit LoadDialog(rules::Game& game);
    // Reads the saved-game folder again, keeping the selection when its
    // file is still there; a folder that is refused lists nothing, and the
    // player is told why.
    void refreshList();


signals:
    // The picked game is now the game in play.
    void gameLoaded();

protected:
    void closeRequested() override { hide(); }  // the close box hides the dialog, as "Avsluta"

private:
    QListWidget* fileList;  // the files of the saved-game folder
    QLineEdit* chosenBox;  // the name of the file last picked
    QPushButton* loadButton;  // "Ladda Spel"
    QPushButton* quitButton;  // "Avsluta"
    void showPicked();
    QString detailsOf(const QString& name) const;
    void loadPicked();

    rules::Game& game_;
    player_files::files::Folder folder_;  // the saved-game folder in use, opened and checked at each showing
};

}  // namespace ui
