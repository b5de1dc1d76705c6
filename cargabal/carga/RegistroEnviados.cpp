/*
 * Reads, writes and merges the ".cargabal-enviados" record of what each product was last sent as.
 * Interpretar parses the tab-separated text (header fields, product lines, a "fim N" trailer) into
 * a list ordered by code with one entry per code, and Serializar writes the same form back.
 * Carregar prefers the record file and otherwise rebuilds the record from the load files still in
 * the folder. PrepararTroca merges a run's items, optionally fills the history entry with the
 * differences and hands the new file to the load replacement. GuardarRemovidosAvisados rewrites
 * only the removed-codes field under the folder lock, and CargaParcialPendente checks a partial
 * load's files against their recorded size and SHA-256 before reading them back.
 */
#include "cargabal/carga/RegistroEnviados.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/gravacao/TravaPasta.h"
#include "cargabal/gravacao/TrocaCarga.h"
#include "cargabal/leitura/Leitura.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal {
namespace {

// Checked both as the prefix of the first line and as its exact first tab field.
const QByteArray kCabecalho = "cargabal enviados 1";
// Number of tab-separated fields in each product line.
constexpr int kCampos = 8;

// Works on UTF-8 bytes; bytes of multi-byte sequences are all 0x80 or above, so only the four
// ASCII characters are escaped, a tab becoming a backslash followed by "t".
QByteArray Escapar(const QString& texto) {
  QByteArray saida;
  const QByteArray bytes = texto.toUtf8();
  saida.reserve(bytes.size());
  for (const char c : bytes) {
    switch (c) {
      case '\\':
        saida += "\\\\";
        break;
      case '\t':
        saida += "\\t";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\r':
        saida += "\\r";
        break;
      default:
        saida += c;
    }
  }
  return saida;
}

std::optional<QString> Desescapar(QByteArrayView campo) {
  // Fast path: a field without a backslash is decoded as it is.
  if (!campo.contains('\\')) return QString::fromUtf8(campo);
  QByteArray bytes;
  bytes.reserve(campo.size());
  for (qsizetype i = 0; i < campo.size(); ++i) {
    if (campo[i] != '\\') {
      bytes += campo[i];
      continue;
    }
    // A backslash at the end of the field or followed by an unknown letter rejects the field, and
    // with it the whole record.
    if (++i == campo.size()) return std::nullopt;
    switch (campo[i]) {
      case '\\':
        bytes += '\\';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'n':
        bytes += '\n';
        break;
      case 'r':
        bytes += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return QString::fromUtf8(bytes);
}

template <typename Inteiro>
std::optional<Inteiro> LerInteiro(QByteArrayView campo) {
  bool ok = false;
  // Parsed wide and then range-checked, so "40000" is refused for an int16_t field rather than
  // wrapped.
  const qlonglong valor = campo.toLongLong(&ok);
  if (!ok || valor < std::numeric_limits<Inteiro>::min() || valor > std::numeric_limits<Inteiro>::max())
    return std::nullopt;
  return static_cast<Inteiro>(valor);
}

std::optional<ProdutoEnviado> LerLinha(QByteArrayView linha) {
  std::array<QByteArrayView, kCampos> campos;
  qsizetype inicio = 0;
  for (int k = 0; k < kCampos; ++k) {
    // The first seven fields end at a tab; the last runs to the end of the line.
    const qsizetype fim = k + 1 < kCampos ? linha.indexOf('\t', inicio) : linha.size();
    if (fim < 0) return std::nullopt;
    campos[static_cast<size_t>(k)] = linha.sliced(inicio, fim - inicio);
    inicio = fim + 1;
  }
  // An extra tab (a ninth field) rejects the line.
  if (campos[kCampos - 1].contains('\t')) return std::nullopt;
  ProdutoEnviado p;
  const auto codigo = LerInteiro<int32_t>(campos[0]);
  const auto tipo = EnumeracaoPorNome<TVektoCargaBalTipoVenda>(
      std::string_view(campos[1].data(), static_cast<size_t>(campos[1].size())));
  const auto etiqueta = LerInteiro<int16_t>(campos[2]);
  // Money text is ASCII, so Latin-1 decoding keeps it unchanged.
  const auto valor = Dinheiro::lerTexto(QString::fromLatin1(campos[3]));
  const auto validade = LerInteiro<int16_t>(campos[4]);
  const auto setor = LerInteiro<int32_t>(campos[5]);
  const auto descricao = Desescapar(campos[6]);
  const auto setorDescricao = Desescapar(campos[7]);
  // One unreadable field rejects the line.
  if (!codigo || !tipo || !etiqueta || !valor || !validade || !setor || !descricao || !setorDescricao)
    return std::nullopt;
  p.Codigo = *codigo;
  p.Tipo = *tipo;
  p.ModeloEtiqueta = *etiqueta;
  p.ValorVenda = *valor;
  p.Validade = *validade;
  p.SetorCodigo = *setor;
  p.Descricao = *descricao;
  p.SetorDescricao = *setorDescricao;
  return p;
}

// "arquivo=ITENSMGV.TXT:302:<sha256>" without its key.
std::optional<ArquivoEnviado> LerArquivoEnviado(QByteArrayView valor) {
  // Splits "NAME:BYTES:SHA256" at the first two colons, so the name cannot hold a colon; an empty
  // name or a missing second colon is refused.
  const qsizetype fimNome = valor.indexOf(':');
  const qsizetype fimBytes = fimNome < 0 ? -1 : valor.indexOf(':', fimNome + 1);
  if (fimNome <= 0 || fimBytes < 0) return std::nullopt;
  ArquivoEnviado arquivo;
  arquivo.Nome = QString::fromUtf8(valor.first(fimNome));
  const auto bytes = LerInteiro<qint64>(valor.sliced(fimNome + 1, fimBytes - fimNome - 1));
  arquivo.Sha256 = valor.sliced(fimBytes + 1).toByteArray();
  // The size must be non-negative and the digest exactly 64 characters.
  if (!bytes || *bytes < 0 || arquivo.Sha256.size() != 64) return std::nullopt;
  arquivo.Bytes = *bytes;
  return arquivo;
}

// Model name used only in warning texts.
QString NomeDoModelo(TVektoCargaBalModelo modelo) {
  return QString::fromUtf8(Descritor(modelo).texto);
}

QString ComSeparador(const QString& pasta) {
  return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
}

// The single ordering used for sorting, lower_bound and the merge, so every lookup agrees with how
// m_produtos is kept.
bool PorCodigo(const ProdutoEnviado& a, const ProdutoEnviado& b) {
  return a.Codigo < b.Codigo;
}

}  // namespace

// Flattens the item's sector into two fields; PreencherItem writes the same eight values back.
ProdutoEnviado ProdutoEnviado::DoItem(const TVektoCargaBalItem& item) {
  ProdutoEnviado p;
  p.Codigo = item.Codigo;
  p.Descricao = item.Descricao;
  p.ValorVenda = item.ValorVenda;
  p.Validade = item.Validade;
  p.Tipo = item.Tipo;
  p.ModeloEtiqueta = item.ModeloEtiqueta;
  p.SetorCodigo = item.Setor().Codigo;
  p.SetorDescricao = item.Setor().Descricao;
  return p;
}

void ProdutoEnviado::PreencherItem(TVektoCargaBalItem& item) const {
  item.Codigo = Codigo;
  item.Descricao = Descricao;
  item.ValorVenda = ValorVenda;
  item.Validade = Validade;
  item.Tipo = Tipo;
  item.ModeloEtiqueta = ModeloEtiqueta;
  item.Setor().Codigo = SetorCodigo;
  item.Setor().Descricao = SetorDescricao;
}

ArquivoEnviado ArquivoEnviado::Medir(const QString& caminho, const QString& nome) {
  QFile arquivo(caminho);
  QCryptographicHash resumo(QCryptographicHash::Sha256);
  if (!arquivo.open(QIODevice::ReadOnly) || !resumo.addData(&arquivo))
    throw EErroGravacao(QStringLiteral("Não foi possível reler \"%1\" depois de gravado: %2")
                            .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
  return {nome, arquivo.size(), resumo.result().toHex()};
}

QString RegistroEnviados::NomeArquivo() {
  return QStringLiteral(".cargabal-enviados");
}

std::optional<RegistroEnviados> RegistroEnviados::Interpretar(const QByteArray& conteudo) {
  const QList<QByteArray> linhas = conteudo.split('\n');
  // Header, products, "fim N", and the empty text after the last line end.
  if (linhas.size() < 3 || !linhas.first().startsWith(kCabecalho) || !linhas.last().isEmpty())
    return std::nullopt;
  RegistroEnviados registro;
  // Set early; any later failure returns none, so a returned record from text always has it true.
  registro.m_doArquivo = true;
  // "cargabal enviados 1", the model, then "chave=valor" fields; fields this version does not know stay
  // unread.
  const QList<QByteArray> cabecalho = linhas.first().split('\t');
  // The prefix test alone would take "cargabal enviados 10"; the exact first field refuses it.
  if (cabecalho.first() != kCabecalho) return std::nullopt;
  // A header with only the first field leaves the model empty, which Carregar accepts for any
  // model.
  if (cabecalho.size() > 1)
    registro.m_modelo = EnumeracaoPorNome<TVektoCargaBalModelo>(
        std::string_view(cabecalho[1].constData(), static_cast<size_t>(cabecalho[1].size())));
  for (qsizetype c = 2; c < cabecalho.size(); ++c) {
    const QByteArray& campo = cabecalho[c];
    if (campo == "carga=parcial") {
      registro.m_tipo = TipoCargaEnviada::Parcial;
    } else if (campo == "carga=completa") {
      registro.m_tipo = TipoCargaEnviada::Completa;
    } else if (campo.startsWith("removidos=")) {
      // Skips the 10 characters of "removidos="; an empty list yields one empty piece, which fails
      // to parse and rejects the record.
      for (const QByteArray& codigo : campo.sliced(10).split(',')) {
        const auto lido = LerInteiro<int32_t>(codigo);
        if (!lido) return std::nullopt;
        registro.m_removidosAvisados.push_back(*lido);
      }
      std::sort(registro.m_removidosAvisados.begin(), registro.m_removidosAvisados.end());
    } else if (campo.startsWith("arquivo=")) {
      // Skips the 8 characters of "arquivo=".
      std::optional<ArquivoEnviado> arquivo = LerArquivoEnviado(QByteArrayView(campo).sliced(8));
      if (!arquivo) return std::nullopt;
      registro.m_arquivos.push_back(std::move(*arquivo));
    }
  }
  // Every piece except the header, the trailer and the empty tail is a product line.
  registro.m_produtos.reserve(static_cast<size_t>(linhas.size() - 3));
  // i + 2 < size stops before "fim N" and the empty tail.
  for (qsizetype i = 1; i + 2 < linhas.size(); ++i) {
    std::optional<ProdutoEnviado> p = LerLinha(linhas[i]);
    if (!p) return std::nullopt;
    registro.m_produtos.push_back(std::move(*p));
  }
  // The trailer must state exactly how many product lines were parsed: three products need
  // "fim\t3".
  if (linhas[linhas.size() - 2] !=
      QByteArray("fim\t") + QByteArray::number(static_cast<qulonglong>(registro.m_produtos.size())))
    return std::nullopt;
  // Written in code order; a file edited by hand is put back in order (the last line of a code wins).
  if (!std::is_sorted(registro.m_produtos.begin(), registro.m_produtos.end(), PorCodigo)) {
    // Stable, so products of the same code keep their file order.
    std::stable_sort(registro.m_produtos.begin(), registro.m_produtos.end(), PorCodigo);
  }
  auto ultimoDoCodigo = [](const ProdutoEnviado& a, const ProdutoEnviado& b) { return a.Codigo == b.Codigo; };
  // Reverse, unique, reverse keeps the last line of each code: 3, 5a, 5b becomes 5b, 5a, 3, then
  // 5b, 3, then 3, 5b.
  std::reverse(registro.m_produtos.begin(), registro.m_produtos.end());
  registro.m_produtos.erase(
      std::unique(registro.m_produtos.begin(), registro.m_produtos.end(), ultimoDoCodigo),
      registro.m_produtos.end());
  std::reverse(registro.m_produtos.begin(), registro.m_produtos.end());
  return registro;
}

std::optional<RegistroEnviados> RegistroEnviados::LerSemAviso(const QString& caminho) {
  // A broken link or a file removed meanwhile is no record; anything else under the name is read as a
  // regular file of bounded size, or refused.
  if (!QFileInfo::exists(caminho)) return std::nullopt;
  // Whatever LerArquivoDaPasta throws reaches the caller; only unparsable text becomes none.
  return Interpretar(LerArquivoDaPasta(caminho));
}

std::optional<RegistroEnviados> RegistroEnviados::LerArquivo(const QString& caminho) {
  std::optional<RegistroEnviados> registro = LerSemAviso(caminho);
  // Warned only when something exists under the name yet did not parse.
  if (!registro && QFileInfo::exists(caminho))
    qWarning().noquote() << QStringLiteral(
                                "O registro do que foi enviado às balanças \"%1\" está danificado e não foi "
                                "usado: ele é refeito a partir da carga que a pasta tem (sem ela, todo "
                                "produto conta como novo).")
                                .arg(QDir::toNativeSeparators(caminho));
  return registro;
}

RegistroEnviados RegistroEnviados::Carregar(const QString& pasta, TVektoCargaBalModelo modelo,
                                            const QStringList& descartados) {
  const QString base = ComSeparador(pasta);
  if (std::optional<RegistroEnviados> doArquivo = LerArquivo(base + NomeArquivo())) {
    // A record without a model name is taken for any model.
    if (!doArquivo->m_modelo || *doArquivo->m_modelo == modelo) return std::move(*doArquivo);
    // The folder fed scales of another format: what they were sent says nothing of this one's.
    qWarning().noquote() << QStringLiteral(
                                "O registro do que foi enviado às balanças \"%1\" é do formato %2, não do "
                                "formato %3: todo produto conta como novo.")
                                .arg(QDir::toNativeSeparators(base + NomeArquivo()),
                                     NomeDoModelo(*doArquivo->m_modelo), NomeDoModelo(modelo));
    // An empty record (not from the file), so every product compares as new.
    return RegistroEnviados();
  }
  RegistroEnviados registro;
  // No folder means no load to rebuild from.
  if (!QFileInfo(base).isDir()) return registro;
  // The files the runs into this folder leave out never reached the scales from it. A file that is not a
  // regular one is refused (ECargaDanificada), not taken for a load that is not there.
  leitura::BytesCarga bytes;
  for (int t = 0; t < kQuantidadeTiposArquivo; ++t) {
    const QString nome = cargabal::NomeArquivo(modelo, static_cast<TipoArquivo>(t));
    // Types without a file name in this model and discarded names, compared case-insensitively,
    // are skipped.
    if (nome.isEmpty() || descartados.contains(nome, Qt::CaseInsensitive)) continue;
    if (!QFileInfo::exists(base + nome)) continue;
    bytes[static_cast<size_t>(t)] = LerArquivoDaPasta(base + nome);
  }
  // Without the products file the other files alone are not taken as a load.
  if (!bytes[static_cast<size_t>(TipoArquivo::Produtos)]) return registro;
  try {
    const leitura::CargaLida lida = leitura::LerCarga(modelo, bytes);
    // Merged into the empty record; DoArquivo stays false.
    registro.Atualizar(*lida.itens);
  } catch (const ErroCargaBal&) {
    // A load that cannot be read tells nothing of what the scales hold: every product counts as new.
    return RegistroEnviados();
  }
  return registro;
}

void RegistroEnviados::Atualizar(const ProdutoEnviado& produto) {
  // Binary search keeps m_produtos ordered with one entry per code, replacing a same-code entry in
  // place.
  const auto lugar = std::lower_bound(m_produtos.begin(), m_produtos.end(), produto, PorCodigo);
  if (lugar != m_produtos.end() && lugar->Codigo == produto.Codigo)
    *lugar = produto;
  else
    m_produtos.insert(lugar, produto);
}

void RegistroEnviados::Atualizar(const TVektoCargaBalItens& itens) {
  // A whole load at once: merged in one pass instead of one insertion per item.
  std::vector<ProdutoEnviado> novos;
  novos.reserve(static_cast<size_t>(itens.Count()));
  // The items are copied into ProdutoEnviado form before sorting.
  for (int32_t i = 0; i < itens.Count(); ++i) novos.push_back(ProdutoEnviado::DoItem(itens[i]));
  // The last item of a code is the one the scale keeps.
  std::stable_sort(novos.begin(), novos.end(), PorCodigo);
  std::vector<ProdutoEnviado> juntos;
  juntos.reserve(m_produtos.size() + novos.size());
  size_t a = 0;
  for (size_t n = 0; n < novos.size(); ++n) {
    // Within a run of one code only the last element is merged; after the stable sort that is the
    // last such item of the load.
    if (n + 1 < novos.size() && novos[n + 1].Codigo == novos[n].Codigo) continue;
    while (a < m_produtos.size() && m_produtos[a].Codigo < novos[n].Codigo) juntos.push_back(m_produtos[a++]);
    // The old entry of the same code is skipped so the new one replaces it.
    if (a < m_produtos.size() && m_produtos[a].Codigo == novos[n].Codigo) ++a;
    juntos.push_back(std::move(novos[n]));
  }
  while (a < m_produtos.size()) juntos.push_back(m_produtos[a++]);
  m_produtos = std::move(juntos);
}

const ProdutoEnviado* RegistroEnviados::Buscar(int32_t codigo) const {
  ProdutoEnviado chave;
  chave.Codigo = codigo;
  const auto lugar = std::lower_bound(m_produtos.begin(), m_produtos.end(), chave, PorCodigo);
  // The pointer is into m_produtos, so any later Atualizar can invalidate it.
  return lugar != m_produtos.end() && lugar->Codigo == codigo ? &*lugar : nullptr;
}

QByteArray RegistroEnviados::Serializar(TVektoCargaBalModelo modelo) const {
  QByteArray texto;
  texto.reserve(static_cast<qsizetype>(m_produtos.size()) * 64 + 64);
  const std::string_view nomeModelo = NomeDe(modelo);
  // The header names `modelo`, not m_modelo, so a record read without a model gains one when
  // written again.
  texto += kCabecalho + '\t' + QByteArray(nomeModelo.data(), static_cast<qsizetype>(nomeModelo.size()));
  // An unknown kind writes no "carga=" field, as in the older form.
  if (m_tipo != TipoCargaEnviada::Desconhecida)
    texto += m_tipo == TipoCargaEnviada::Parcial ? "\tcarga=parcial" : "\tcarga=completa";
  for (const ArquivoEnviado& a : m_arquivos)
    texto += "\tarquivo=" + a.Nome.toUtf8() + ':' + QByteArray::number(a.Bytes) + ':' + a.Sha256;
  // Fields follow the model in any order; Interpretar matches them by key.
  if (!m_removidosAvisados.empty()) {
    texto += "\tremovidos=";
    for (size_t i = 0; i < m_removidosAvisados.size(); ++i)
      texto += (i ? "," : "") + QByteArray::number(m_removidosAvisados[i]);
  }
  texto += '\n';
  for (const ProdutoEnviado& p : m_produtos) {
    const std::string_view tipo = NomeDe(p.Tipo);
    texto += QByteArray::number(p.Codigo);
    texto += '\t';
    texto.append(tipo.data(), static_cast<qsizetype>(tipo.size()));
    texto += '\t';
    texto += QByteArray::number(p.ModeloEtiqueta);
    texto += '\t';
    // The money text is ASCII, kept as is through Latin-1.
    texto += p.ValorVenda.texto().toLatin1();
    texto += '\t';
    texto += QByteArray::number(p.Validade);
    texto += '\t';
    texto += QByteArray::number(p.SetorCodigo);
    texto += '\t';
    texto += Escapar(p.Descricao);
    texto += '\t';
    texto += Escapar(p.SetorDescricao);
    texto += '\n';
  }
  // The trailer makes a record cut after a whole line detectable.
  texto += "fim\t" + QByteArray::number(static_cast<qulonglong>(m_produtos.size())) + '\n';
  return texto;
}

void RegistroEnviados::PrepararTroca(const QString& pasta, TVektoCargaBalModelo modelo,
                                     const QStringList& descartados, const TVektoCargaBalItens& itens,
                                     bool sempre, TrocaCarga& troca, bool parcial,
                                     const std::vector<ArquivoEnviado>& arquivos, QJsonObject* historico) {
  // `pasta` is used as given, so it must already end in a separator.
  const QString caminho = pasta + NomeArquivo();
  if (!sempre && !QFileInfo::exists(caminho)) return;
  // Read before the replacement: without a record file, the load the folder still holds is what the
  // scales were sent before this run.
  RegistroEnviados registro = Carregar(pasta, modelo, descartados);
  if (historico) {
    auto emJson = [](const ProdutoEnviado& p) {
      return QJsonObject{{QStringLiteral("descricao"), p.Descricao},
                         {QStringLiteral("valorVenda"), p.ValorVenda.texto()},
                         {QStringLiteral("validade"), p.Validade},
                         {QStringLiteral("setor"), p.SetorDescricao}};
    };
    QJsonArray produtos;
    qint64 iguais = 0;
    for (int32_t i = 0; i < itens.Count(); ++i) {
      const ProdutoEnviado depois = ProdutoEnviado::DoItem(itens[i]);
      const ProdutoEnviado* antes = registro.Buscar(depois.Codigo);
      // The defaulted comparison covers all eight fields; an unchanged product is only counted.
      if (antes && *antes == depois) {
        ++iguais;
        continue;
      }
      produtos.append(
          QJsonObject{{QStringLiteral("codigo"), static_cast<qint64>(depois.Codigo)},
                      {QStringLiteral("antes"), antes ? QJsonValue(emJson(*antes)) : QJsonValue()},
                      {QStringLiteral("depois"), emJson(depois)}});
    }
    historico->insert(QStringLiteral("produtos"), produtos);
    historico->insert(QStringLiteral("produtosIguais"), iguais);
  }
  // Merged after the comparison so "antes" holds the values from before this run.
  registro.Atualizar(itens);
  registro.m_tipo = parcial ? TipoCargaEnviada::Parcial : TipoCargaEnviada::Completa;
  // A complete load clears the file list, so CargaParcialPendente reports nothing pending after
  // it.
  registro.m_arquivos = parcial ? arquivos : std::vector<ArquivoEnviado>();
  ArquivoEmGravacao arquivo(caminho);
  arquivo.acrescentar(registro.Serializar(modelo));
  // The finished file is handed to `troca` under the record's own name, to be replaced together
  // with the load's files.
  troca.substituir(arquivo.terminar(), NomeArquivo());
  arquivo.entregar();
}

void RegistroEnviados::GuardarRemovidosAvisados(const QString& pasta, TVektoCargaBalModelo modelo,
                                                std::vector<int32_t> removidos,
                                                std::chrono::milliseconds espera) {
  std::sort(removidos.begin(), removidos.end());
  // Sorted and deduplicated to match the stored form: 15, 13, 15 becomes 13, 15, so an equal list
  // compares equal.
  removidos.erase(std::unique(removidos.begin(), removidos.end()), removidos.end());
  const QString base = ComSeparador(pasta);
  // A damaged record was told of by the comparison that came before.
  const QString caminho = base + NomeArquivo();
  std::optional<RegistroEnviados> registro = LerSemAviso(caminho);
  auto nadaAGravar = [&] {
    // Nothing is written without a record, for a record of another model or without one, or when
    // the list is unchanged.
    return !registro || registro->m_modelo != modelo || registro->m_removidosAvisados == removidos;
  };
  // Most runs change nothing here, and take no lock (the folder may be read-only).
  if (nadaAGravar()) return;
  // Only a run that has something to write takes the lock.
  const TravaPasta trava(base, espera, [] {});
  // Read again under the lock, as another run may have replaced the record since the first read.
  registro = LerSemAviso(caminho);
  if (nadaAGravar()) return;
  registro->m_removidosAvisados = std::move(removidos);
  // Products, kind and files are kept; only the removed codes change.
  GravarArquivoInteiro(caminho, registro->Serializar(modelo));
}

std::unique_ptr<TVektoCargaBalItens> RegistroEnviados::CargaParcialPendente(const QString& pasta,
                                                                            TVektoCargaBalModelo modelo) {
  const QString base = ComSeparador(pasta);
  const std::optional<RegistroEnviados> registro = LerArquivo(base + NomeArquivo());
  // Only a record of this model marked partial and listing files can have a pending load.
  if (!registro || registro->m_tipo != TipoCargaEnviada::Parcial || registro->m_modelo != modelo ||
      registro->m_arquivos.empty())
    return nullptr;
  auto danificada = [&](const QString& motivo) {
    return leitura::ECargaDanificada(
        QStringLiteral("A carga parcial que a pasta \"%1\" tem (só os produtos alterados, ainda não "
                       "levados pelas balanças) está danificada: %2. Nada foi gravado, para que nenhum "
                       "produto se perca.")
            .arg(QDir::toNativeSeparators(base), motivo));
  };
  leitura::BytesCarga bytes;
  QStringList iguais, outros;
  for (const ArquivoEnviado& a : registro->m_arquivos) {
    int tipo = 0;
    // Names are compared exactly; a name that is no file of this model makes the record damaged.
    while (tipo < kQuantidadeTiposArquivo &&
           cargabal::NomeArquivo(modelo, static_cast<TipoArquivo>(tipo)) != a.Nome)
      ++tipo;
    if (tipo == kQuantidadeTiposArquivo)
      throw danificada(QStringLiteral("o registro cita \"%1\"").arg(a.Nome));
    const QString caminho = base + a.Nome;
    // A file gone counts as taken by the scale's software.
    if (!QFileInfo::exists(caminho)) {
      outros << a.Nome;
      continue;
    }
    QByteArray conteudo;
    try {
      conteudo = LerArquivoDaPasta(caminho);
    } catch (const ErroCargaBal& erro) {
      throw danificada(erro.mensagem());
    }
    // A size or digest differing from the record counts as replaced.
    if (conteudo.size() != a.Bytes ||
        QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex() != a.Sha256) {
      outros << a.Nome;
      continue;
    }
    iguais << a.Nome;
    bytes[static_cast<size_t>(tipo)] = std::move(conteudo);
  }
  // Every file taken or replaced: the scale's software imported the load.
  if (iguais.isEmpty()) return nullptr;
  // Some files are as written and others are not: the load is half taken, so nothing is guessed.
  if (!outros.isEmpty())
    throw danificada(QStringLiteral("%1 continua como foi gravado, mas %2 foi levado ou alterado")
                         .arg(iguais.join(QStringLiteral(", ")), outros.join(QStringLiteral(", "))));
  try {
    // Only the files still as written are read back as the pending items.
    return std::move(leitura::LerCarga(modelo, bytes).itens);
  } catch (const ErroCargaBal& erro) {
    throw danificada(erro.mensagem());
  }
}

}  // namespace cargabal
