#include "app/ArquivoIni.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include "cargabal/EVektoCargaBal.h"
#include "cargabal/GravacaoArquivo.h"

namespace {

// A line "[name]" (blanks allowed around it) gives the name; anything else an empty optional.
bool NomeSecao(const QString& linha, QString* nome) {
  const QString t = linha.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype fecha = t.indexOf(QLatin1Char(']'));
  if (fecha < 0) return false;
  *nome = t.mid(1, fecha - 1).trimmed();
  return true;
}

// A line "key = value": the key and the value without the blanks around them.
bool ChaveValor(const QString& linha, QString* chave, QString* valor) {
  const QString t = linha.trimmed();
  if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) return false;
  const qsizetype igual = t.indexOf(QLatin1Char('='));
  if (igual <= 0) return false;
  *chave = t.left(igual).trimmed();
  *valor = t.mid(igual + 1).trimmed();
  // A value wrapped in a matching pair of quotes is read without them.
  if (valor->size() >= 2 && ((valor->startsWith(QLatin1Char('"')) && valor->endsWith(QLatin1Char('"'))) ||
                             (valor->startsWith(QLatin1Char('\'')) && valor->endsWith(QLatin1Char('\''))))) {
    *valor = valor->mid(1, valor->size() - 2);
  }
  return true;
}

bool MesmoNome(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value must stay on its line.
QString UmaLinha(QString valor) {
  valor.replace(QLatin1Char('\r'), QLatin1Char(' '));
  valor.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return valor;
}

}  // namespace

ArquivoIni::ArquivoIni(const QString& caminho) : m_caminho(caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) return;
  QString texto = QString::fromUtf8(arquivo.readAll());
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  m_linhas = texto.split(QLatin1Char('\n'));
  if (!m_linhas.isEmpty() && m_linhas.last().isEmpty()) m_linhas.removeLast();
}

qsizetype ArquivoIni::linhaSecao(const QString& secao) const {
  QString nome;
  for (qsizetype i = 0; i < m_linhas.size(); ++i) {
    if (NomeSecao(m_linhas[i], &nome) && MesmoNome(nome, secao)) return i;
  }
  return -1;
}

qsizetype ArquivoIni::fimSecao(qsizetype cabecalho) const {
  QString nome;
  qsizetype i = cabecalho + 1;
  while (i < m_linhas.size() && !NomeSecao(m_linhas[i], &nome)) ++i;
  return i;
}

QString ArquivoIni::LerTexto(const QString& secao, const QString& chave) const {
  const qsizetype cabecalho = linhaSecao(secao);
  if (cabecalho < 0) return QString();
  QString k, v;
  for (qsizetype i = cabecalho + 1, fim = fimSecao(cabecalho); i < fim; ++i) {
    if (ChaveValor(m_linhas[i], &k, &v) && MesmoNome(k, chave)) return v;
  }
  return QString();
}

void ArquivoIni::GravarTexto(const QString& secao, const QString& chave, const QString& valor) {
  const QString linha = chave + QLatin1Char('=') + UmaLinha(valor);
  qsizetype cabecalho = linhaSecao(secao);
  if (cabecalho < 0) {
    if (!m_linhas.isEmpty() && !m_linhas.last().trimmed().isEmpty()) m_linhas.append(QString());
    m_linhas.append(QLatin1Char('[') + secao + QLatin1Char(']'));
    m_linhas.append(linha);
    return;
  }
  const qsizetype fim = fimSecao(cabecalho);
  QString k, v;
  qsizetype ultimaChave = cabecalho;
  for (qsizetype i = cabecalho + 1; i < fim; ++i) {
    if (!ChaveValor(m_linhas[i], &k, &v)) continue;
    if (MesmoNome(k, chave)) {
      m_linhas[i] = linha;
      return;
    }
    ultimaChave = i;
  }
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
  const QString base = ponto > 0 ? nome.left(ponto) : nome;
  return info.path() + QLatin1Char('/') + base + QStringLiteral(".ini");
}
