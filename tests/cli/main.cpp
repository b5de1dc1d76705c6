#include <gtest/gtest.h>

#include <QCoreApplication>

// The end-to-end tests start the program with QProcess, which wants an application object.
int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
