// Keeps the library non-empty until its first sources land.
namespace FablewrightEngine { void LibraryPlaceholder() {} }
