// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace trelvane {

// Lets Shift+F10 open `widget`'s context menu while it has the focus, as the Menu key does: the
// widget receives a keyboard context-menu event at its current item (a list's or a table's) or
// else at its centre. The Menu key itself is left to the platform, which already sends that
// event.
void OpenContextMenuOnShiftF10(QWidget& widget);

}  // namespace trelvane
