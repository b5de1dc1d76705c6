/*
 * Keeps an INI settings file as the list of its lines, loaded once by LinhasArquivoIni in the
 * constructor and then edited in memory. LerTexto looks keys up through ValorIni. GravarTexto
 * finds the section header with linhaSecao and the section's end with fimSecao, then either
 * replaces the key's line or inserts a new one. Salvar joins the lines with CR LF, passes them to
 * GravarArquivoInteiro, and turns its error into std::runtime_error.
 */
#include "app/ArquivoIni.h"

#include <QFileInfo>

#include <stdexcept>
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "data/LinhasIni.h"

namespace {

// A value must stay on its line.
QString UmaLinha(QString valor) {
  valor.replace(QLatin1Char('\r'), QLatin1Char(' '));
  valor.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return valor;
}

}  // namespace

ArquivoIni::ArquivoIni(const QString& caminho) : m_caminho(caminho), m_linhas(LinhasArquivoIni(caminho)) {}

qsizetype ArquivoIni::linhaSecao(const QString& secao) const {
  QString nome;
  for (qsizetype i = 0; i < m_linhas.size(); ++i) {
    if (NomeSecaoIni(m_linhas[i], &nome) && MesmoNomeIni(nome, secao)) return i;
  }
  return -1;
}

qsizetype ArquivoIni::fimSecao(qsizetype cabecalho) const {
  QString nome;
  qsizetype i = cabecalho + 1;
  while (i < m_linhas.size() && !NomeSecaoIni(m_linhas[i], &nome)) ++i;
  return i;
}

QString ArquivoIni::LerTexto(const QString& secao, const QString& chave) const {
  return ValorIni(m_linhas, secao, chave);
}

void ArquivoIni::GravarTexto(const QString& secao, const QString& chave, const QString& valor) {
  // Line breaks in the value become blanks, so the written line cannot turn into a second key or a
  // section header when it is read back.
  const QString linha = chave + QLatin1Char('=') + UmaLinha(valor);
  qsizetype cabecalho = linhaSecao(secao);
  if (cabecalho < 0) {
    // A blank line separates a new section from the text above it, unless the file is empty or
    // already ends on a blank line.
    if (!m_linhas.isEmpty() && !m_linhas.last().trimmed().isEmpty()) m_linhas.append(QString());
    m_linhas.append(QLatin1Char('[') + secao + QLatin1Char(']'));
    m_linhas.append(linha);
    return;
  }
  const qsizetype fim = fimSecao(cabecalho);
  QString k, v;
  qsizetype ultimaChave = cabecalho;
  for (qsizetype i = cabecalho + 1; i < fim; ++i) {
    if (!ChaveValorIni(m_linhas[i], &k, &v)) continue;
    if (MesmoNomeIni(k, chave)) {
      m_linhas[i] = linha;
      return;
    }
    ultimaChave = i;
  }
  // The line goes right after the section's last key, so blank or comment lines at the end of the
  // section stay after it. When the section has no key yet, the line follows the header.
  m_linhas.insert(ultimaChave + 1, linha);
}

void ArquivoIni::Salvar() const {
  QByteArray conteudo;
  for (const QString& linha : m_linhas) conteudo += linha.toUtf8() + "\r\n";
  try {
    cargabal::GravarArquivoInteiro(m_caminho, conteudo);
  } catch (const cargabal::EErroGravacao& erro) {
    throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2")
                                 .arg(m_caminho, erro.mensagem())
                                 .toStdString());
  }
}

QString CaminhoConfiguracao(const QString& caminhoExecutavel) {
  const QFileInfo info(caminhoExecutavel);
  const QString nome = info.fileName();
  const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
  // With ponto > 0, a leading dot belongs to the name: "app.exe" gives "app.ini", but ".corvan"
  // gives ".corvan.ini".
  const QString base = ponto > 0 ? nome.left(ponto) : nome;
  return info.path() + QLatin1Char('/') + base + QStringLiteral(".ini");
}
