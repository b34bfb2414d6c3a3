// The process entry point; all the work is in Program.
namespace WexleyMansion { int ProgramMain(int, char**); }
int main(int argc, char** argv) { return WexleyMansion::ProgramMain(argc, argv); }
