#pragma once

// Installs the program's translation for the first of the user's languages
// that it has one for, with Qt's own translation for that language (the
// buttons of Qt's boxes, the names of keys), and lets numbers follow the
// user's locale. English, or a language first in the list that the program has
// no translation for, keeps its texts and their figures exactly as written.
// Under any of them lie the English forms of the texts with a number
// (installEnglishForms). Returns whether a translation was installed. Call it
// once the application exists and before any window is made.
bool installTranslations();
// Installs only the English forms of the texts with a number: "1 more match",
// "2 more matches". Returns whether they were installed.
bool installEnglishForms();
