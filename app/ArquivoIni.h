#pragma once

#include <QString>
#include <QStringList>

// A settings file in the Windows INI layout, read and written the way the platform's profile
// functions do: section and key names without regard to letter case, blanks around names and
// values ignored, a key that is written updates its line in place (or joins the end of its
// section), and every other line of the file is kept as it was.
//
// Reading never fails: a missing, unreadable or garbled file is a file without keys.
class ArquivoIni {
 public:
  explicit ArquivoIni(const QString& caminho);

  // The key's value, or an empty text when the file, the section or the key is missing.
  QString LerTexto(const QString& secao, const QString& chave) const;
  // Changes the file in memory; Salvar() writes it.
  void GravarTexto(const QString& secao, const QString& chave, const QString& valor);
  // Writes the whole file in one piece (the old one stays whole if that fails).
  // Throws std::runtime_error with a Portuguese message when the file cannot be written.
  void Salvar() const;

  const QString& caminho() const { return m_caminho; }

 private:
  // Index of the section's header line, -1 when the section is missing.
  qsizetype linhaSecao(const QString& secao) const;
  // First line after the section's header that is not part of the section.
  qsizetype fimSecao(qsizetype cabecalho) const;

  QString m_caminho;
  QStringList m_linhas;
};

// The settings file of an executable: its full path with the extension replaced by ".ini"
// (".ini" appended when it has none).
QString CaminhoConfiguracao(const QString& caminhoExecutavel);
