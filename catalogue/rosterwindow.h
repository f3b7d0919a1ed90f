#pragma once

// The club's heroes: the roster's names in a list, the biography of the one
// selected below it. Its "Quitter" closes the roster and brings the main
// window back, building it anew if it was closed meanwhile.

#include "form.h"

namespace vork {

class RosterWindow : public Form {
    Q_OBJECT

  public:
    explicit RosterWindow(WindowServices &services);

    void load() override;

  private:
    void showSelectedBiography();

    ListBox *m_names = nullptr;
    QPlainTextEdit *m_biography = nullptr;
};

} // namespace vork
