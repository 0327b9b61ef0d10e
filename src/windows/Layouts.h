#pragma once

#include "app/Layout.h"

namespace quindora {

// The four windows as the designer laid them out.
forms::FormLayout boardLayout();      // Form1
forms::FormLayout helpLayout();       // Form2
forms::FormLayout statisticsLayout(); // Form3
forms::FormLayout titleLayout();      // Form4

inline const QString GameTitle = QStringLiteral("Quindora");

} // namespace quindora
