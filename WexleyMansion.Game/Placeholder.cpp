// Keeps the library non-empty until its first sources land.
namespace WexleyMansion::Game { void LibraryPlaceholder() {} }
