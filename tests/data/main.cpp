#include <gtest/gtest.h>
#include <QCoreApplication>

// The SQL driver plugins are found through the application object.
int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
