// fontconfig keeps its process-wide configuration, made on first use of a system font, until
// the process ends; the leak checker of sanitizer builds would report it after every test that
// draws text. Read by the leak checker only when it is linked in.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
