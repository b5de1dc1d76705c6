/*
 * Installs Qt's Brazilian Portuguese translation once per process and records the file it came
 * from.
 */
#include "app/Traducao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString g_arquivo;

}  // namespace

bool InstalarTraducaoQt() {
  static bool instalada = false;
  if (instalada) return true;
  // Without an application object the call fails, and it can be tried again later since the flag
  // stays false.
  if (QCoreApplication::instance() == nullptr) return false;
  auto* traducao = new QTranslator(QCoreApplication::instance());
  const QString nome = QStringLiteral("qtbase_pt_BR");
  const QStringList pastas = {
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
  };
  for (const QString& pasta : pastas) {
    if (traducao->load(nome, pasta) && QCoreApplication::installTranslator(traducao)) {
      g_arquivo = traducao->filePath();
      instalada = true;
      return true;
    }
  }
  // Neither folder worked: the translator is freed and g_arquivo stays empty.
  delete traducao;
  return false;
}

QString ArquivoTraducaoQt() {
  return g_arquivo;
}
