#pragma once

// A page of text to read: one large read-only box above one wide button that
// closes the page. The presentation and the figures are two such pages.

#include "form.h"

namespace vork {

class TextPage : public Form {
    Q_OBJECT

  public:
    static TextPage *presentation(WindowServices &services);
    static TextPage *figures(WindowServices &services);

    void load() override;

  private:
    TextPage(WindowServices &services, WindowId id, const WindowLayout &window, std::span<const ControlRow> controls,
             QString text);

    const QString m_text;
};

} // namespace vork
