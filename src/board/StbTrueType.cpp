// The one place where stb_truetype's code is compiled (it is a header-only library).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
