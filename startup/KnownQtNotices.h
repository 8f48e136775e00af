#pragma once

// Keeps off standard error the one notice of Qt's that every start on a
// desktop without XDG_RUNTIME_DIR would print in English ("QStandardPaths:
// XDG_RUNTIME_DIR not set, defaulting to …"): Qt then uses a folder of its
// own, and nothing is amiss that a user could mend. Every other message of
// Qt's goes where it went before. Installed before Qt starts.
void KeepKnownQtNoticesQuiet();
