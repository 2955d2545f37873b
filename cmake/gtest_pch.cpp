// The object of the test kit's precompiled header (zarvo_test_kit in Zarvo.cmake): nothing but
// the headers it is compiled with.
