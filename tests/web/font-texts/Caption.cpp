// A caption the page font cannot draw: the build must stop and name it. 🙂 in a comment is
// never shown, so it must not be named.
const char* kCaption = "出す😀";
