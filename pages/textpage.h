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
    TextPage(WindowServices &services, const WindowLayout &layout, QString text);

    // A page's table holds one box and one button, in either tab order.
    template <class Table> TextPage *build(const Table &table);

    const QString m_text;
    QPlainTextEdit *m_box = nullptr;
};

} // namespace vork
