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
};

} // namespace vork
