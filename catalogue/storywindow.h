#pragma once

// The club's stories: the titles in a list, and for the one selected a card
// of six boxes (authors, category, files, state, comments, size).

#include "form.h"

namespace vork {

class StoryWindow : public Form {
    Q_OBJECT

  public:
    explicit StoryWindow(WindowServices &services);

    void load() override;

  private:
    void showSelectedStory();

    ListBox *m_titles = nullptr;
    QPlainTextEdit *m_authors = nullptr;
    QLineEdit *m_category = nullptr;
    QLineEdit *m_files = nullptr;
    QLineEdit *m_state = nullptr;
    QPlainTextEdit *m_comments = nullptr;
    QLineEdit *m_size = nullptr;
};

} // namespace vork
