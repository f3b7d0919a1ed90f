#pragma once

// The program's home: four buttons to the other windows, the Quit button
// and its five questions, and the club's jokes: the version box behind the
// title, the "pssst..." label, the newsletter that is not out yet, and the
// invisible strips that mock whoever misses the Quit button.

#include "form.h"

namespace vork {

class MainWindow : public Form {
    Q_OBJECT

  public:
    explicit MainWindow(WindowServices &services);
};

} // namespace vork
